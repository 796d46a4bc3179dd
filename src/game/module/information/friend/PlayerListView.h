#pragma once
// What the friend tab's two player lists share (FriendView and BlackView): the name box with its
// background, search and add buttons, the counter texts, twelve players a page (two rows of six)
// with the pager, the page's dataList binding and the listeners held from startup to reset.
// Every page redraws the pager, an empty one too (as page 1 of 1 while there is none). A name to
// add is refused empty ("190528") and as the player's own nickname, compared exactly ("190523").
// Each showing binds the page, asks for the first page and listens until the view hides.
//
// A view builds in its own constructor, so the layout fills the fields of its own class table:
//
//   BlackView::BlackView() { _vo = ...; build(u"blackview", &BlackListItem::staticClassInfo(), _vo); }
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::friends {

class PlayerListView : public game::display::GameSprite {
    RT_CLASS(PlayerListView, game::display::GameSprite)
public:
    rt::Ref<rt::DisplayObject> _inputBg;
    rt::Ref<display::GameTextField> nameTextInput, friendNumLabe, friendNum;
    rt::Ref<components::Button> searchBtn, addBtn;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }

protected:
    PlayerListView() = default;

    // Binds the page, asks for the first page and listens to search, add and the pager.
    void startup() override;
    virtual void askFirstPage() = 0;
    virtual void searchHandler(rt::MouseEvent& e) = 0;
    virtual void addHandler(rt::MouseEvent& e) = 0;
    virtual void pageHandler(events::core::PageEvent& e) = 0;

    // Builds the layout element name into the view (the name box's background, its listed parts,
    // the grid of renderer, the pager; a name box or button the document lacks is made) and binds
    // setList to the page's dataList (unbound until startup). The layout, for the view's own parts.
    ui::Layout build(const rt::String& name, const rt::ClassInfo* renderer, const rt::Ref<vo::PageData>& data);

    // The name box's text ("" without one).
    rt::String boxText() const;
    // The name box's text when it may be added; "" after telling why not.
    rt::String nameToAdd() const;
    // The page shown, 1 for none.
    std::uint32_t currentOrFirst() const;

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<utils::bind::BindUtils> dataBind;  // a handle: bound while shown
    rt::Ref<ui::Page1> _page;
    utils::bind::Bindings _bindings;
    rt::Connections _shownListeners;  // from startup to reset

private:
    void setList(const rt::Value& value);

    rt::Ref<vo::PageData> _data;
};

}  // namespace game::module::information::friends
