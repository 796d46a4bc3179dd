#pragma once
// One player of the blacklist: the portrait, level and nickname link as in the friend list
// (FriendListItem.h), and the button that takes the player off the blacklist ("190537", asking
// first; only OK sends).
//
// Layout: Information.xml "blackview/list/MailRenderer" (roleImg, levTxt, nickname,
// delFriendBtn).
#include "game/module/information/friend/FriendListItem.h"

namespace game::module::information::friends {

class BlackListItem : public FriendRow {
    RT_CLASS(BlackListItem, FriendRow)
public:
    BlackListItem();

private:
    void deleteHandler(rt::MouseEvent& e);
};

}  // namespace game::module::information::friends
