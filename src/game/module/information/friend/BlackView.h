#pragma once
// The blacklist of the friend tab: the name box with search and add (block the named player),
// twelve players a page (two rows of six, BlackListItem) and the pager. Every action is a
// request; the page comes back into the mailbox model's blackListVO, whose dataList the view is
// bound to while shown.
//
// Each showing asks for the current page (1 for 0) with the name box text; searching asks for
// the page the view is on; paging sends an empty search text. Adding refuses an empty name
// ("190528") and the player's own nickname, compared exactly ("190523"). Hiding empties the grid
// but keeps the page and the name box. A page with no pages shows 1 of 1.
//
// Layout: Information.xml "blackview" (topInput: the name box's background; nameTextInput,
// searchBtn, addBtn, friendNumLabe, friendNum; list and page place the grid and the pager).
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class Button;
}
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
namespace game::vo::information::black {
class BlackListVO;
}

namespace game::module::information::friends {

class BlackView : public game::display::GameSprite {
    RT_CLASS(BlackView, game::display::GameSprite)
public:
    BlackView();

    // Nothing: the blacklist keeps its page and name box between showings.
    void clear() {}

    rt::Ref<rt::DisplayObject> _inputBg;
    rt::Ref<display::GameTextField> nameTextInput, friendNumLabe, friendNum;
    rt::Ref<components::Button> searchBtn, addBtn;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }

protected:
    void startup() override;
    void reset() override;

private:
    void setList(const rt::Value& value);
    void searchHandler(rt::MouseEvent& e);
    void addHandler(rt::MouseEvent& e);
    void pageHandler(events::core::PageEvent& e);
    std::uint32_t currentOrFirst() const;

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<utils::bind::BindUtils> dataBind;  // a handle: bound while shown
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::information::black::BlackListVO> _vo;
    utils::bind::Bindings _bindings;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::information::friends
