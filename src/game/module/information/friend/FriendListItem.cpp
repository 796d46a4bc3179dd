/*
 * Builds one row of a player list and turns clicks on it into a profile window, a selection event
 * or a confirmed request. FriendRow lays out the parts and keeps the player last given to setData;
 * FriendListItem adds the block button and decides what the two buttons send. Both buttons go
 * through confirm, whose callback dispatches the event, so nothing is sent before OK. The row
 * changes no list itself: its requests carry the page held by the mailbox model.
 */
#include "game/module/information/friend/FriendListItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/information/black/AddBlackEvent.h"
#include "game/events/information/friend/DeleteFriendEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/information/friend/FriendSimpleVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "rt/MouseEvent.h"
#include "rt/ColorMatrixFilter.h"

namespace game::module::information::friends {

RT_DEFINE_CLASS(FriendRow, "game.module.information.friend.FriendRow") {}

using F = FriendListItem;
RT_DEFINE_CLASS(FriendListItem, "game.module.information.friend.FriendListItem") {
    c.constructible().var(u"delFriendBtn", &F::delFriendBtn).var(u"blackFriendBtn", &F::blackFriendBtn).var(u"levTxt", &F::levTxt);
}

using common::Constants;
using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using vo::information::friends::FriendSimpleVO;

namespace {

// Clamps before the cast, as a negative page would wrap: -1 would turn into 4294967295, while here
// it gives 0. A page of 0 passes unchanged.
std::uint32_t page(std::int32_t value) { return static_cast<std::uint32_t>(value < 0 ? 0 : value); }

}  // namespace

FriendRow::FriendRow(const rt::String& node) {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_INFORMATION(), node);
    _headImg = rt::as<rt::Sprite>(config.view(u"roleImg", *this, u"roleImg"));
    // When the layout yields no Sprite under this name, an empty one takes its place, as the lines
    // below use the frame without a check.
    if (!_headImg) _headImg = config.place(rt::make<rt::Sprite>(), u"roleImg", *this, u"roleImg");
    _headImgLoad = rt::make<components::GameLoader>(u"", 0, 0, true, false);
    _headImgLoad->setName(u"headimg");
    _headImgLoad->setX(70);
    _headImgLoad->setY(6);
    // The mirrored picture is drawn leftwards from its x, so with x at 70 a picture 70 wide covers
    // 0 to 70 of the frame.
    _headImgLoad->setScaleX(-1);
    _headImg->addChild(_headImgLoad);
    levTxt = rt::make<display::GameTextField>(0, false, false, u"left");
    // The level is a child of the frame, not of the row, so it moves with the portrait when that
    // is pressed.
    config.place(levTxt, u"levTxt", *_headImg, u"levTxt");
    _listeners.on(*_headImg, rt::MouseEvent::CLICK, this, &FriendRow::openProfile);
    _listeners.on(*_headImg, rt::MouseEvent::MOUSE_OVER, this, &FriendRow::headOver);
    _listeners.on(*_headImg, rt::MouseEvent::MOUSE_OUT, this, &FriendRow::headOut);
    _listeners.on(*_headImg, rt::MouseEvent::MOUSE_DOWN, this, &FriendRow::headDown);
    _headImg->setButtonMode(true);
    _headImg->setUseHandCursor(true);
    // With its children shut off from the mouse, the frame itself is the target wherever the
    // pointer is on it, so moving between the picture and the level raises no out and over in
    // between.
    _headImg->setMouseChildren(false);
    // Despite their names these two hold the resting place of the portrait frame, not of the level
    // text. They are read once the layout has placed the frame; headDown offsets from them and
    // openProfile goes back to them.
    levTxtX = _headImg->x();
    levTxtY = _headImg->y();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    nickname = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"nickname", *this, u"nickname");
    // The row's buttons are their skins, above the name; a row's own parts are placed here, as
    // the base's class table does not name a row class's fields while the base is being built.
    config.viewInto(delFriendBtn, u"delFriendBtn", *this, u"delFriendBtn");
    _listeners.on(*nickname, rt::MouseEvent::CLICK, this, &FriendRow::openProfile);
    // Listens on the whole row, so clicks on its parts bubble up to here as well. The handlers of
    // the portrait, the link and the buttons stop the event to keep such a click from also
    // selecting the row.
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &FriendRow::selectHandler);
    utils::ToolTipUtil::bind(delFriendBtn, lang(u"190205"));
}

// Called for each value the row is to show, so everything that depends on the player is written
// here and not in the constructor. A value that is no FriendSimpleVO leaves _player null, and
// openProfile and confirm then do nothing.
void FriendRow::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _player = value.as<FriendSimpleVO>();
    if (!_player) return;
    // Another player's name: escaped before it goes into the link.
    nickname->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_player->nickname.isNull() ? rt::String(u"")
                                                                                                : _player->nickname),
        u"#"));
    levTxt->setText(rt::numberToString(_player->level));
    _headImgLoad->loadElement(utils::ImgUrlUtil::getGeneralPic(_player->header));
}

// Serves both the portrait and the nickname link. The frame goes back to its resting place first,
// even when there is no player to show; after a click on the link this changes nothing, as the
// frame was not pressed.
void FriendRow::openProfile(rt::MouseEvent& e) {
    e.stopPropagation();
    _headImg->setX(levTxtX);
    _headImg->setY(levTxtY);
    if (_player) rank::RankUserInfoWindow::show(rt::Value(_player->roleRankSimpleVO()));
}

void FriendRow::headOver(rt::MouseEvent&) { _headImg->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::BRIGHT_FILTER())}); }

void FriendRow::headOut(rt::MouseEvent&) { _headImg->setFilterList({}); }

// Sets the place from the stored rest position instead of adding to the current one, so several
// presses in a row still move the frame by one pixel only. The grey filter replaces the bright
// one, as the list is set whole.
void FriendRow::headDown(rt::MouseEvent&) {
    _headImg->setX(levTxtX + 1);
    _headImg->setY(levTxtY + 1);
    _headImg->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
}

void FriendRow::selectHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

// The answer comes later, when the row may already show someone else, for instance after a page
// change. The closure therefore holds its own reference to the player named in the question, and
// onOk gets that one, not the current _player.
void FriendRow::confirm(const char16_t* textId, std::function<void(const FriendSimpleVO&)> onOk) {
    if (!_player) return;
    using components::Alert;
    const auto player = _player;
    Alert::show(utils::StringUtil::substitute(lang(textId), rt::Value(player->nickname)),
                Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [player, onOk](events::core::CloseEvent& e) {
                    // The detail may be null or undefined, so this is tested before it is turned
                    // into a string; such a close counts as a refusal, just like Cancel.
                    if (!e.detail.isNullish() && rt::toString(e.detail) == Alert::OK()) onOk(*player);
                },
                true, 0, u"alert3");
}

FriendListItem::FriendListItem() : FriendRow(u"friendview/list/MailRenderer") {
    // The block button belongs to this class, so it is fetched here, after the base has built the
    // shared parts from the same layout node.
    ui::Layout::of(Constants::UIC_INFORMATION(), u"friendview/list/MailRenderer")
        .viewInto(blackFriendBtn, u"blackFriendBtn", *this, u"blackFriendBtn");
    // The base creates the delete button and its tooltip but attaches no click; what a deletion
    // means is left to the row class.
    _listeners.on(*delFriendBtn, rt::MouseEvent::CLICK, this, &F::deleteHandler);
    _listeners.on(*blackFriendBtn, rt::MouseEvent::CLICK, this, &F::blackHandler);
    utils::ToolTipUtil::bind(blackFriendBtn, lang(u"190206"));
}

void FriendListItem::deleteHandler(rt::MouseEvent& e) {
    e.stopPropagation();
    confirm(u"190535", [](const FriendSimpleVO& player) {
        // The page and the source are read when OK is clicked, not when the question opens, so the
        // request names the page the list is on at that moment. The source goes along so that the
        // request stays on the list the check box chose.
        const auto& friends = model::InformationModelLocator::getInstance()->friendsVO;
        mvc::control::MvcEventDispatcher::dispatchEvent(
            Constants::MN_INFORMATION, rt::make<events::information::friends::DeleteFriendEvent>(
                                           player.uid, page(friends->currentPage()), u"", friends->source));
    });
}

// Works as deleteHandler does, but names the player by nickname where the deletion uses the uid,
// and sends no source.
void FriendListItem::blackHandler(rt::MouseEvent& e) {
    e.stopPropagation();
    confirm(u"190536", [](const FriendSimpleVO& player) {
        const auto& friends = model::InformationModelLocator::getInstance()->friendsVO;
        mvc::control::MvcEventDispatcher::dispatchEvent(
            Constants::MN_INFORMATION,
            rt::make<events::information::black::AddBlackEvent>(player.nickname, page(friends->currentPage()), u""));
    });
}

}  // namespace game::module::information::friends
