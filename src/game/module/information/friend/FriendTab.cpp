#include "game/module/information/friend/FriendTab.h"

namespace game::module::information::friends {

RT_DEFINE_CLASS(FriendTab, "game.module.information.friend.FriendTab") { c.constructible(); }

FriendTab::FriendTab() = default;
FriendTab::~FriendTab() = default;

}  // namespace game::module::information::friends
