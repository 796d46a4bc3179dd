/*
 * Shows a player's profile and starts the actions that lead on from it. show() opens the single
 * panel and setValue() either requests the role or draws it at once; both ways end in
 * otherRoleUpdate(), which fills the fields and stores the records the click handlers use. Click
 * listeners live from startup() to reset(), while the bindings to the main model are made once in
 * onCreated(). Most handlers close the window first and then act on the stored records, which
 * reset() leaves in place. The app's chat layer is hidden while the window is open and restored by
 * reset().
 */
#include "game/module/rank/RankUserInfoWindow.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/common/interfaces/IResource.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/events/role/GetOtherRoleInfoEvent.h"
#include "game/events/role/RoleGetFormationEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/partners/PartnerUserWindow.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/System.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::module::rank {

RT_DEFINE_CLASS(RankUserInfoWindow, "game.module.rank.RankUserInfoWindow") {
    using W = RankUserInfoWindow;
    c.var(u"sendMailBtn", &W::sendMailBtn)
        .var(u"addFriendBtn", &W::addFriendBtn)
        .var(u"backBtn", &W::backBtn)
        .var(u"cancelBtn", &W::cancelBtn)
        .var(u"copyBtn", &W::copyBtn)
        .var(u"nickNameText", &W::nickNameText)
        .var(u"levelText", &W::levelText)
        .var(u"designationText", &W::designationText)
        .var(u"guildtitleText", &W::guildtitleText)
        .var(u"forceText", &W::forceText)
        .var(u"tagText", &W::tagText)
        .var(u"partnerText", &W::partnerText)
        .var(u"formationText", &W::formationText)
        .var(u"roleHead", &W::roleHead);
}

using common::lang;
using vo::main::RoleVO;
using vo::rank::RoleRankSimpleVO;

namespace {

rt::String escaped(const rt::String& s) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s); }
// Does not escape its text, so player-written text has to pass through escaped() first. The
// localized captions are passed as they are.
rt::String link(const rt::String& s) { return com::norrik::utils::MyString::getEventHtmlString(s, u"#"); }
// Looks up the localized text for id and hands it to the ResultManager as a message. This is
// unrelated to the hover tips set through ToolTipUtil.
void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

// Null when there is no chat yet, so callers test the result before using it.
rt::Ref<rt::Sprite> appChatLayer() {
    const auto chat = module::gameUI::chatnew::ChatNew::existing();
    return chat ? chat->appChatLayer() : nullptr;
}

}  // namespace

// Opens the panel, with the callback working out whether the profile is the player's own, and then
// deals with the chat layer.
void RankUserInfoWindow::show(const rt::Value& value) {
    const auto window = open<RankUserInfoWindow>(value, [&value](RankUserInfoWindow& w) {
        // A null value names no player, so isGameRole keeps what it had.
        if (value.isNullish()) return;
        const auto& uid = common::Common::uid();
        // The two accepted types hold the id under different names: user_id in a ranking record,
        // uid in a full role. Any other type counts as another player. startup() chooses the
        // buttons by this flag, so it has to be set by the time that runs.
        if (const auto simple = value.as<RoleRankSimpleVO>())
            w.isGameRole = simple->user_id == uid;
        else if (const auto role = value.as<RoleVO>())
            w.isGameRole = role->uid == uid;
        else
            w.isGameRole = false;
    });
    if (!window) return;
    const auto layer = appChatLayer();
    // Remembers whether the layer was really visible, so that reset() does not bring up one that
    // was already hidden.
    window->isAppCahtShow = layer && layer->visible();
    if (window->isAppCahtShow) {
        layer->setVisible(false);
        // existing() needs no null check here: the flag is true only if appChatLayer() found a
        // chat.
        module::gameUI::chatnew::ChatNew::existing()->appShowBottomChat();
    }
}

RankUserInfoWindow::RankUserInfoWindow(Token)
    : SinglePanel1(lang(u"110810"), common::WindowName::RANK_ROLEINFO, 420, 250, u"singlePanel2") {}

void RankUserInfoWindow::onCreated(Token) {
    // Built in two passes with the portrait holder placed between them: the display objects and
    // static texts are made before roleHead, the texts and buttons after it.
    const auto config = ui::Layout::of(common::Constants::UIC_ARENA(), u"rankingWindow");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
    roleHead = config.place(rt::make<rt::Sprite>(), u"roleHead", *this, u"roleHead");
    config.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    for (auto* f : {&nickNameText, &levelText, &designationText, &guildtitleText, &forceText, &tagText, &partnerText,
                    &formationText})
        if (ui::Layout::missing(*f)) *f = rt::make<display::GameTextField>(), addChild(*f);
    for (auto* b : {&sendMailBtn, &addFriendBtn, &backBtn, &cancelBtn})
        if (ui::Layout::missing(*b)) *b = rt::make<components::Button>(), addChild(*b);
    if (ui::Layout::missing(copyBtn)) copyBtn = rt::make<rt::Sprite>(), addChild(copyBtn);
    _mainVO = model::MainModelLocator::getInstance()->main;
    if (_mainVO) {
        // otherRoleUpdate() writes to the fields made above, so this binding has to come after
        // them.
        _bindings.setter(_mainVO, u"otherRole", [this](const rt::Value& v) { otherRoleUpdate(v.as<RoleVO>()); });
        _bindings.setter(_mainVO, u"formation", [this](const rt::Value& v) { formationUpdate(v.as<utils::HashMap>()); });
    }
    utils::ToolTipUtil::getInstance(copyBtn)->setToolTip(lang(u"110827"));
    for (auto* b : {&sendMailBtn, &addFriendBtn, &backBtn}) (*b)->setVisible(false);
}

// A ranking record carries too little for the profile, so the role is requested and drawn when the
// main model's otherRole changes. Until then otherRoleVO is null, and a click on the partner link
// does nothing. A full role needs no request and is drawn directly.
void RankUserInfoWindow::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    otherRoleVO = value.as<RoleVO>();
    if (const auto simple = value.as<RoleRankSimpleVO>()) {
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<events::role::GetOtherRoleInfoEvent>(simple->user_id));
    } else if (otherRoleVO) {
        otherRoleUpdate(otherRoleVO);
    }
}

void RankUserInfoWindow::startup() {
    SinglePanel1::startup();
    // Starts from hidden, since the previous opening may have been for a different player and left
    // the buttons visible.
    for (auto* b : {&sendMailBtn, &addFriendBtn, &backBtn}) (*b)->setVisible(false);
    // Clearing first keeps a repeated startup() from attaching the handlers twice, which would
    // make one click act twice.
    _clickListeners.clear();
    _clickListeners.on(*sendMailBtn, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::sendMailHandler);
    _clickListeners.on(*addFriendBtn, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::addFriendHandler);
    // Despite its name, backBtn with closeHandler() leads to a private chat with the shown player.
    // The plain close is cancelBtn.
    _clickListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::closeHandler);
    _clickListeners.on(*copyBtn, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::copyNickNameHandler);
    _clickListeners.on(*formationText, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::fomationHandler);
    _clickListeners.on(*guildtitleText, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::guildtitleTextClickHandler);
    _clickListeners.on(*partnerText, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::partnerTextClickHandler);
    _clickListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &RankUserInfoWindow::cancelBtnClickHandler);
    // The player's own profile stops here, with mail, friend and chat still hidden.
    if (isGameRole) return;
    // Chat and mail also depend on the player's current permissions, asked again at each opening.
    // The friend button has no such condition.
    backBtn->setVisible(common::CommonNew::canPrivateChat());
    sendMailBtn->setVisible(common::CommonNew::canWriteMail());
    addFriendBtn->setVisible(true);
}

// Undoes startup() and the hiding done by show(): buttons hidden, listeners dropped, fields
// emptied, chat layer shown again if show() had hidden it. _roleSimpleVO and otherRoleVO are kept,
// since handlers that close the window first still read them afterwards.
void RankUserInfoWindow::reset() {
    SinglePanel1::reset();
    for (auto* b : {&sendMailBtn, &addFriendBtn, &backBtn}) (*b)->setVisible(false);
    _clickListeners.clear();
    clear();
    if (isAppCahtShow)
        if (const auto layer = appChatLayer()) layer->setVisible(true);
}

// Empties the fields for the next player. It also runs at the start of otherRoleUpdate(), where
// removing the old portrait keeps two from piling up in roleHead.
void RankUserInfoWindow::clear() {
    if (roleHead) com::norrik::utils::MyDisplayObject::removeAllChildren(roleHead);
    nickNameText->setText(u"");
    levelText->setText(u"");
    guildtitleText->setText(u"");
    tagText->setText(u"");
    // Force starts at "0" rather than empty, because otherRoleUpdate() skips a force of 0 and
    // relies on this text.
    forceText->setText(u"0");
    partnerText->setHtmlText(u"");
    formationText->setHtmlText(u"");
}

// The window this one was opened from is read as a dynamic object with a panelName. With no such
// object the answer is false.
bool RankUserInfoWindow::fromGuildList() const {
    const auto old = oldWindow().as<rt::DynObject>();
    return old && rt::toString(old->get(u"panelName")) == common::WindowName::GUILD_LIST_TAB;
}

// Compares nicknames, not ids. It is false while either the player's own role or the shown record
// is absent.
bool RankUserInfoWindow::isOwnNickname() const {
    const auto own = _mainVO ? _mainVO->role() : nullptr;
    return own && _roleSimpleVO && _roleSimpleVO->nickname == own->nickname;
}

void RankUserInfoWindow::otherRoleUpdate(const rt::Ref<RoleVO>& value) {
    // Clearing comes before the null check, so a null role leaves an empty window and not the
    // previous player's data.
    clear();
    if (!value) return;
    // From here the mail, friend, chat, formation and guild handlers act on this player.
    _roleSimpleVO = value->roleRankSimpleVO();
    otherRoleVO = value;
    // A role without a portrait shows none: its empty name names no picture to ask for.
    if (roleHead && !value->header.isEmpty()) {
        auto head = rt::make<components::GameLoader>(utils::ImgUrlUtil::getBattleDlgHeadPic(value->header), 200, 200, true);
        head->setX(170);
        head->setY(-50);
        // Mirrors the portrait about its own x, so it extends to the left: at x 170, a picture 200
        // wide covers 170 down to -30.
        head->setScaleX(-1);
        roleHead->addChild(head);
    }
    nickNameText->setText(value->nickname);
    // Placed 10 past the right edge of the nickname field, so it has to follow setText(). A field
    // at x 100 with width 80 puts the button at 190.
    copyBtn->setX(nickNameText->x() + nickNameText->width() + 10);
    // Peerage level 0 uses this fixed title and is not looked up. Another level takes its title
    // from the static table, or an empty one if the table has no such row.
    rt::String peerage = lang(u"040120");
    if (value->peerage_level != 0) {
        const auto row = vo::main::StaticTables::row(u"peeragesStaticData", rt::Value(double(value->peerage_level)))
                             .as<vo::main::PeerageSimpleVO>();
        peerage = row ? row->title : rt::String(u"");
    }
    levelText->setText(peerage + u"（" + rt::numberToString(value->level) + u"）");
    if (value->force != 0) forceText->setText(rt::numberToString(value->force));
    if (!value->guild_title.isEmpty()) {
        // The title is escaped in both cases, as both go in as HTML. It becomes an underlined link
        // only while the guild feature is open.
        const bool open = model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::GUILD_GUILDS);
        guildtitleText->setUnderline(open);
        guildtitleText->setHtmlText(open ? link(escaped(value->guild_title)) : escaped(value->guild_title));
    } else {
        guildtitleText->setUnderline(false);
        guildtitleText->setHtmlText(lang(u"110822"));
    }
    // Opened from the guild list, the window shows the title without a link, replacing what was
    // written above. setText() takes plain text, so the title goes in unescaped.
    if (fromGuildList()) {
        guildtitleText->setUnderline(false);
        guildtitleText->setText(value->guild_title);
    }
    writeTag(*tagText, rt::Value(value->tag_id));
    partnerText->setHtmlText(link(lang(u"610104")));
    formationText->setHtmlText(link(lang(u"610105")));
}

// Works on the field it is given and touches no window state, so other views can call it too.
void RankUserInfoWindow::writeTag(display::GameTextField& field, const rt::Value& tagId) {
    const auto table = common::StaticData::getInstance()->achievementStaticData();
    const auto achievement = table ? table->getValueByKey(tagId).as<vo::achievement::AchievementVO>() : nullptr;
    if (achievement) {
        field.setText(achievement->title);
        // Rarity 1 or lower leaves the field's colour as it is; 2 and up take the colour from
        // rareColor().
        if (achievement->achieve_rare > 1)
            field.setColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(achievement->achieve_rare)));
        if (!common::AppConfig::isApp()) field.setToolTip(achievement->detail);
    } else {
        field.setText(lang(u"201329"));
        field.setColor(0x383838);
    }
}

void RankUserInfoWindow::formationUpdate(const rt::Ref<utils::HashMap>& value) {
    shipyard::ShipDetail::show(rt::null);
    // show() comes first so that there is a detail window to fetch. The formation is handed over
    // only if existing() returns one.
    if (const auto detail = shipyard::ShipDetail::existing()) detail->showForBattle(value, 0);
}

void RankUserInfoWindow::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(nullptr); }

void RankUserInfoWindow::guildtitleTextClickHandler(rt::MouseEvent&) {
    // Makes the same checks as the drawing code, since the listener sits on the field whether or
    // not its text is a link. A player without a guild id is ignored as well.
    if (fromGuildList()) return;
    if (!model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::GUILD_GUILDS)) return;
    if (!_roleSimpleVO || _roleSimpleVO->guild_id.isEmpty()) return;
    // The id is copied before closing, so the call below does not depend on the record after the
    // window has gone.
    const rt::String guildId = _roleSimpleVO->guild_id;
    click_closeBtn(nullptr);
    guild::showGuild(common::WindowName::GUILD_LIST_TAB, guildId);
}

// The social actions need a role shown in this run: before the first reply they do nothing.
void RankUserInfoWindow::addFriendHandler(rt::MouseEvent&) {
    click_closeBtn(nullptr);
    if (!_roleSimpleVO) return;
    // Inviting oneself ends with a message and no event is sent.
    if (isOwnNickname()) return tip(u"190523");
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::information::friends::InviteFriendEvent>(_roleSimpleVO->nickname));
}

void RankUserInfoWindow::fomationHandler(rt::MouseEvent&) {
    click_closeBtn(nullptr);
    if (!_roleSimpleVO) return;
    // The reply does not come back to this handler: it arrives through the formation binding made
    // in onCreated(), which opens the ship detail window.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::role::RoleGetFormationEvent>(_roleSimpleVO->user_id));
}

// Only the shown nickname goes on the clipboard.
void RankUserInfoWindow::copyNickNameHandler(rt::MouseEvent&) {
    rt::System::setClipboard(nickNameText->text());
    tip(u"110828");
}

void RankUserInfoWindow::sendMailHandler(rt::MouseEvent&) {
    click_closeBtn(nullptr);
    if (!_roleSimpleVO) return;
    if (isOwnNickname()) {
        tip(u"190524");
    } else {
        information::showInformation(common::WindowName::INFORMATION_REPORT_TAB, _roleSimpleVO->nickname);
    }
    // reset() may show the chat layer again as this window closes, so in the app it is hidden once
    // more after the mail window is asked for.
    if (common::AppConfig::isApp())
        if (const auto layer = appChatLayer(); layer && layer->visible()) layer->setVisible(false);
}

void RankUserInfoWindow::closeHandler(rt::MouseEvent&) {
    click_closeBtn(nullptr);
    if (!_roleSimpleVO) return;
    module::gameUI::chatnew::ChatNew::getInstance()->setPrivateChat(_roleSimpleVO->nickname);
}

void RankUserInfoWindow::partnerTextClickHandler(rt::MouseEvent&) {
    if (!otherRoleVO) return;
    const auto& ui = common::Common::ui();
    // Without the game's manager nothing loads behind a bar: the window opens at once.
    if (!common::Common::hasUi() || ui->iPartner()) return showPartner();
    ui->showLoadBar();
    const auto& res = common::CommonNew::res();
    const auto& config = common::CommonNew::config();
    // The load bar is already up at this point. Leaving through showPartner() takes it down again.
    if (!res || !config) return showPartner();
    // Each name serves both as the key into the resource config and as the name of the resource. A
    // missing config entry gives an empty url and version, and the resource is still queued.
    for (const auto& [name, caption] : {std::pair{u"partnersView", u"0020136"}, std::pair{u"partners", u"0020135"}}) {
        const auto entry = config->getResConfig(name);
        res->addRes(name, entry ? entry->attribute(u"url") : rt::String(u""), common::Constants::RES_TYPE_CLA,
                    entry ? entry->attribute(u"version") : rt::String(u""), lang(caption));
    }
    // Bound weakly, so a load that is still running does not keep the window alive.
    res->load(rt::weakly(this, &RankUserInfoWindow::showPartner));
}

// Shared end of the direct and the loaded path, so the load bar is hidden even when it was not
// shown. otherRoleVO is read after closing, which works because reset() keeps it.
void RankUserInfoWindow::showPartner() {
    common::Common::ui()->hideLoadBar();
    click_closeBtn(nullptr);
    partners::PartnerUserWindow::show(rt::Value(otherRoleVO));
}

}  // namespace game::module::rank
