/*
 * Turns the actions on the friend list into requests built from the page, the name box and the
 * source. PlayerListView supplies the grid, the pager and the binding, and calls the handlers
 * overridden here. The source is held twice, in the view for its own requests and in the model for
 * the rows' deletions, and checkBoxHandler keeps the two equal.
 */
#include "game/module/information/friend/FriendView.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/friend/GetFriendsEvent.h"
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/friend/FriendListItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using V = FriendView;
RT_DEFINE_CLASS(FriendView, "game.module.information.friend.FriendView") {
    c.constructible().var(u"source", &V::source);
}

using common::Constants;
using common::lang;
namespace fev = events::information::friends;

namespace {

void dispatch(const char16_t* channel, const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(channel, e);
}

}  // namespace

FriendView::FriendView() {
    _vo = model::InformationModelLocator::getInstance()->friendsVO;
    // Called here and not from the base constructor, since only now is the object a FriendView
    // whose own class table the layout can fill.
    const auto config = build(u"friendview", &FriendListItem::staticClassInfo(), _vo);
    const auto& style = common::CommonNew::config();
    // The style may be missing when there is no configuration; the check box is then made with
    // null instead.
    checkBox_ = config.place(rt::make<components::CheckBox>(style ? style->getStyle(u"checkBox1") : rt::null), u"checkBox",
                             *this, u"checkBox");
    checkBox_->setLabel(lang(u"2700040"));
}

void FriendView::startup() {
    PlayerListView::startup();
    // Has to follow the base startup, which clears _shownListeners; attached earlier, this
    // listener would be lost.
    _shownListeners.on(*checkBox_, rt::MouseEvent::CLICK, this, &V::checkBoxHandler);
    checkBox_->setVisible(common::CommonNew::isInvite());
}

void FriendView::askFirstPage() {
    dispatch(Constants::MN_INFORMATION, rt::make<fev::GetFriendsEvent>(currentOrFirst(), boxText(), source));
}

// The page goes back to 1 so that askFirstPage starts there at the next showing. The source and
// the check box are left alone, so a list switched to the other source opens on it again.
void FriendView::reset() {
    GameSprite::reset();
    clear();
    dataBind->unbind();
    _vo->currentPage(1);
    _shownListeners.clear();
}

void FriendView::clear() {
    _list->setData(nullptr);
    nameTextInput->setText(u"");
}

void FriendView::searchHandler(rt::MouseEvent&) {
    dispatch(Constants::MN_INFORMATION, rt::make<fev::GetFriendsEvent>(currentOrFirst(), boxText(), u""));
}

void FriendView::pageHandler(events::core::PageEvent& e) {
    dispatch(Constants::MN_INFORMATION,
             rt::make<fev::GetFriendsEvent>(static_cast<std::uint32_t>(e.currentPage < 1 ? 1 : e.currentPage),
                                            boxText(), u""));
}

void FriendView::checkBoxHandler(rt::MouseEvent&) {
    source = checkBox_->selected() ? rt::String(fev::GetFriendsEvent::SOURCE_PY) : rt::String(u"");
    // The copy in the model is what FriendListItem reads when it deletes a friend. The request
    // below asks for page 1, as a page number from one source says nothing about the other.
    _vo->source = source;
    dispatch(Constants::MN_INFORMATION, rt::make<fev::GetFriendsEvent>(1, boxText(), source));
}

void FriendView::addHandler(rt::MouseEvent&) {
    // An empty result means nameToAdd has refused the name and already told the player, so nothing
    // more is done. The invitation goes out on the MAIN channel, unlike the list requests.
    if (const rt::String name = nameToAdd(); !name.isEmpty()) dispatch(Constants::MAIN, rt::make<fev::InviteFriendEvent>(name));
}

}  // namespace game::module::information::friends
