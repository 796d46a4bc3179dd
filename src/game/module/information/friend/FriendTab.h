#pragma once
// The friend tab of the mailbox window: one of its two views on one area, the friend list
// (FriendView) or the blacklist (BlackView), the title of the list shown ("190513" / "190514"),
// the switch button ("190540" on the friend list, "190541" on the blacklist) and the back
// button. It always opens on the friend list; hiding hides both views.
//
// Layout: Information.xml "friendNewView" (changeBtn, listText, backBtn).
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::friends {

class BlackView;
class FriendView;

class FriendTab : public game::display::GameSprite {
    RT_CLASS(FriendTab, game::display::GameSprite)
public:
    FriendTab();

    rt::Ref<components::Button> changeBtn;
    rt::Ref<display::GameTextField> listText;
    rt::Ref<components::Button> backBtn;

    const rt::Ref<FriendView>& friendView() const { return _friendView; }
    const rt::Ref<BlackView>& blackView() const { return _blackView; }

protected:
    void startup() override;
    void reset() override;

private:
    void showFriends(bool friends);
    void changeHandler(rt::MouseEvent& e);
    void backBtnClickHandler(rt::MouseEvent& e);

    rt::Ref<BlackView> _blackView;
    rt::Ref<FriendView> _friendView;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::information::friends
