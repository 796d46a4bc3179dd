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
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class Button;
class CheckBox;
}  // namespace game::components
namespace game::components::velmarComponents {
class List;
}
namespace game::display {
class GameTextField;
}
namespace game::events::core {
class PageEvent;
}
namespace game::ui {
class Page1;
}
namespace game::vo::information::friends {
class FriendsVO;
}

namespace game::module::information::friends {

class FriendView : public game::display::GameSprite {
    RT_CLASS(FriendView, game::display::GameSprite)
public:
    FriendView();

    // Empties the grid and the name box.
    void clear();

    rt::Ref<display::GameTextField> nameTextInput;
    rt::Ref<rt::DisplayObject> _inputBg;
    rt::Ref<display::GameTextField> friendNumLabe, friendNum;
    rt::Ref<components::Button> searchBtn, addBtn;
    // The source of the friend requests: "" or "py".
    rt::String source = rt::String::empty();

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<components::CheckBox>& checkBox() const { return checkBox_; }

protected:
    void startup() override;
    void reset() override;

private:
    void setList(const rt::Value& value);
    void searchHandler(rt::MouseEvent& e);
    void addHandler(rt::MouseEvent& e);
    void checkBoxHandler(rt::MouseEvent& e);
    void pageHandler(events::core::PageEvent& e);
    std::uint32_t currentOrFirst() const;

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<utils::bind::BindUtils> dataBind;  // a handle: bound while shown
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::information::friends::FriendsVO> _vo;
    rt::Ref<components::CheckBox> checkBox_;
    utils::bind::Bindings _bindings;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::information::friends
