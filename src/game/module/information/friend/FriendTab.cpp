/*
 * Holds the friend list and the blacklist on top of each other and shows one at a time. Both views
 * are made once in the constructor and stay hidden; startup shows the friends, the switch button
 * goes through showFriends, and reset hides both. Whether the friend view is shown is the only
 * state the switch depends on.
 */
#include "game/module/information/friend/FriendTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/module/information/friend/BlackView.h"
#include "game/module/information/friend/FriendView.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using T = FriendTab;
RT_DEFINE_CLASS(FriendTab, "game.module.information.friend.FriendTab") {
    c.constructible().var(u"changeBtn", &T::changeBtn).var(u"listText", &T::listText).var(u"backBtn", &T::backBtn);
}

using common::lang;

FriendTab::FriendTab() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_INFORMATION(), u"friendNewView");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::Text});
    // A button the layout did not supply is made here, because showFriends and startup use the
    // fields without a null check. Such a button has a name but no place from the layout.
    for (const auto& [button, name] : {std::pair{&changeBtn, u"changeBtn"}, std::pair{&backBtn, u"backBtn"}})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<components::Button>();
            (*button)->setName(name);
            addChild(*button);
        }
    if (ui::Layout::missing(listText)) {
        listText = rt::make<display::GameTextField>();
        listText->setName(u"listText");
        addChild(listText);
    }
    _friendView = rt::make<FriendView>();
    _friendView->setName(u"friendView");
    addChild(_friendView);
    _blackView = rt::make<BlackView>();
    _blackView->setName(u"blackView");
    addChild(_blackView);
    _friendView->setVisible(false);
    _blackView->setVisible(false);
}

void FriendTab::showFriends(bool friends) {
    if (friends) {
        // The old view is hidden before the new one is shown, so its binding and listeners are
        // gone by the time the other one starts asking for its page.
        _blackView->hide();
        _friendView->show();
    } else {
        _friendView->hide();
        _blackView->show();
    }
    listText->setText(lang(friends ? u"190513" : u"190514"));
    changeBtn->setLabel(lang(friends ? u"190540" : u"190541"));
}

void FriendTab::startup() {
    GameSprite::startup();
    // The choice of the last showing is not kept: a tab left on the blacklist comes back on the
    // friends.
    showFriends(true);
    // Clearing first keeps a second startup without a reset between from attaching the handlers
    // twice; a doubled changeHandler would switch over and straight back.
    _shownListeners.clear();
    _shownListeners.on(*changeBtn, rt::MouseEvent::CLICK, this, &T::changeHandler);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &T::backBtnClickHandler);
}

void FriendTab::reset() {
    GameSprite::reset();
    _friendView->hide();
    _blackView->hide();
    _shownListeners.clear();
}

// With the friends shown this passes false and brings the blacklist; with them hidden it passes
// true.
void FriendTab::changeHandler(rt::MouseEvent&) { showFriends(!_friendView->isShow()); }

void FriendTab::backBtnClickHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::information::friends
