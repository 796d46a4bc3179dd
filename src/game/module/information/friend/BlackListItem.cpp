/*
 * Adds the blacklist's removal button to the common friend row. A click asks for confirmation
 * through confirm, and the confirmed step dispatches a delete request with the player's uid and
 * the current blacklist page.
 */
#include "game/module/information/friend/BlackListItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/events/information/black/DeleteBlackEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/information/friend/FriendSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using B = BlackListItem;
RT_DEFINE_CLASS(BlackListItem, "game.module.information.friend.BlackListItem") {
    c.constructible().var(u"delFriendBtn", &B::delFriendBtn).var(u"levTxt", &B::levTxt);
}

BlackListItem::BlackListItem() : FriendRow(u"blackview/list/MailRenderer") {
    _listeners.on(*delFriendBtn, rt::MouseEvent::CLICK, this, &B::deleteHandler);
}

void BlackListItem::deleteHandler(rt::MouseEvent& e) {
    // Keeps the click from travelling on to listeners on the row or above it.
    e.stopPropagation();
    // The step captures nothing and gets the player as an argument, so it does not depend on the
    // row still showing that player.
    confirm(u"190537", [](const vo::information::friends::FriendSimpleVO& player) {
        // Read when the step runs, not at the click, so a page turned meanwhile counts; a negative
        // page is sent as 0.
        const std::int32_t page = model::InformationModelLocator::getInstance()->blackListVO->currentPage();
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_INFORMATION,
            rt::make<events::information::black::DeleteBlackEvent>(player.uid, static_cast<std::uint32_t>(page < 0 ? 0 : page),
                                                                   u""));
    });
}

}  // namespace game::module::information::friends
