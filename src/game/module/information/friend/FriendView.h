#pragma once
// The friend list of the friend tab: the name box with search and add (invite), twelve players a
// page (two rows of six, FriendListItem), the pager, and the check box that switches the list's
// source to "py" and back (shown only where invitations are allowed). Every action is a request;
// the page comes back into the mailbox model's friendsVO, whose dataList the view is bound to
// while shown.
//
// Each showing asks for the current page (1 for 0) with the name box text and the stored source;
// searching and paging send an empty source, only the check box, the first request and a
// deletion send the stored one. Paging keeps the name box text as search text. Adding refuses an
// empty name ("190528") and the player's own nickname, compared exactly ("190523"). Hiding
// empties the grid and the name box and goes back to page 1. A page with no pages shows 1 of 1.
//
// Layout: Information.xml "friendview" (topInput: the name box's background; nameTextInput,
// searchBtn, addBtn, friendNumLabe, friendNum; list, page and checkBox place the grid, the pager
// and the check box).
#include "game/Forward.h"
#include "game/module/information/friend/PlayerListView.h"
#include "game/vo/Forward.h"

namespace game::module::information::friends {

class FriendView : public PlayerListView {
    RT_CLASS(FriendView, PlayerListView)
public:
    FriendView();

    // Empties the grid and the name box.
    void clear();

    // The source of the friend requests: "" or "py".
    rt::String source = rt::String::empty();

    const rt::Ref<components::CheckBox>& checkBox() const { return checkBox_; }

protected:
    void startup() override;
    void reset() override;

private:
    void askFirstPage() override;
    void searchHandler(rt::MouseEvent& e) override;
    void addHandler(rt::MouseEvent& e) override;
    void checkBoxHandler(rt::MouseEvent& e);
    void pageHandler(events::core::PageEvent& e) override;

    rt::Ref<vo::information::friends::FriendsVO> _vo;
    rt::Ref<components::CheckBox> checkBox_;
};

}  // namespace game::module::information::friends
