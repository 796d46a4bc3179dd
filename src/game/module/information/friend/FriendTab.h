#pragma once
// The friend tab of the mailbox window. So far an empty panel; its views come with the friend
// tab.
#include "game/display/GameSprite.h"

namespace game::module::information::friends {

class FriendTab : public game::display::GameSprite {
    RT_CLASS(FriendTab, game::display::GameSprite)
public:
    FriendTab();
    ~FriendTab() override;
};

}  // namespace game::module::information::friends
