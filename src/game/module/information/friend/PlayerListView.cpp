/*
 * Runs the part of a player list that does not depend on which list it is. A derived constructor
 * calls build once, which makes the parts and a binding that stays idle; startup then binds, asks
 * for a page through askFirstPage and connects the derived handlers. The answer arrives by way of
 * the model: a change of dataList calls setList, which fills the grid and the pager. Releasing the
 * binding and the listeners is up to the reset of the derived view.
 */
#include "game/module/information/friend/PlayerListView.h"

#include <utility>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/IHashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using V = PlayerListView;
RT_DEFINE_CLASS(PlayerListView, "game.module.information.friend.PlayerListView") {
    c.var(u"_inputBg", &V::_inputBg)
        .var(u"nameTextInput", &V::nameTextInput)
        .var(u"friendNumLabe", &V::friendNumLabe)
        .var(u"friendNum", &V::friendNum)
        .var(u"searchBtn", &V::searchBtn)
        .var(u"addBtn", &V::addBtn);
}

ui::Layout PlayerListView::build(const rt::String& name, const rt::ClassInfo* renderer, const rt::Ref<vo::PageData>& data) {
    using ui::Layout;
    // Set before the binding is made, as both the binding and setList work on it; startup and
    // currentOrFirst also rely on it, so build must have run before a view is shown.
    _data = data;
    const auto config = Layout::of(common::Constants::UIC_INFORMATION(), name);
    // Fetched by hand because the field and the layout element have different names.
    _inputBg = config.view(u"topInput", *this, u"topInput");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    if (ui::Layout::missing(nameTextInput)) {
        nameTextInput = rt::make<display::GameTextField>();
        nameTextInput->setName(u"nameTextInput");
        nameTextInput->setType(u"input");
        addChild(nameTextInput);
    }
    for (const auto& [button, buttonName] : {std::pair{&searchBtn, u"searchBtn"}, std::pair{&addBtn, u"addBtn"}})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<components::Button>();
            (*button)->setName(buttonName);
            addChild(*button);
        }
    // Six cards a row, each as wide as it draws (a friend's card has its block button beside
    // the portrait), 2 px apart.
    _list = config.place(rt::make<components::velmarComponents::List>(2, 6, renderer, 8, 2, u"", false), u"list", *this,
                         u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    dataBind = _bindings.setter(_data, u"dataList", this, &PlayerListView::setList);
    // The binding is released at once, so a hidden view does not redraw for pages that reach the
    // model; startup binds it again.
    dataBind->unbind();
    return config;
}

void PlayerListView::startup() {
    GameSprite::startup();
    // Bound before the request goes out, so that setList is already in place whenever the answer
    // comes.
    dataBind->bind();
    askFirstPage();
    _shownListeners.clear();
    _shownListeners.on(*searchBtn, rt::MouseEvent::CLICK, this, &V::searchHandler);
    _shownListeners.on(*addBtn, rt::MouseEvent::CLICK, this, &V::addHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &V::pageHandler);
}

rt::String PlayerListView::boxText() const {
    // The qualified call takes the text from rt::TextField itself, passing by whatever
    // GameTextField may declare under the same name.
    return nameTextInput ? nameTextInput->rt::TextField::text() : rt::String(u"");
}

// The empty string stands for a refusal, which cannot be mistaken for a name because an empty name
// is itself refused. The message is queued here, so callers only test the result.
rt::String PlayerListView::nameToAdd() const {
    const rt::String name = boxText();
    if (name.isEmpty()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"190528")), u"");
        return u"";
    }
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    // Without a role there is no own name to compare and the check is skipped. For a player called
    // "Anna", "Anna" is refused and "anna" goes through.
    if (role && name == role->nickname) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"190523")), u"");
        return u"";
    }
    return name;
}

std::uint32_t PlayerListView::currentOrFirst() const {
    const std::int32_t page = _data->currentPage();
    return static_cast<std::uint32_t>(page <= 0 ? 1 : page);
}

// A value that is no map empties the grid and still redraws the pager, but selects nothing. With a
// map, a page count of 0 is also written back to the model as 1. For example, 0 pages on page 0
// show as 1 of 1, while 5 pages on page 3 show as 3 of 5.
void PlayerListView::setList(const rt::Value& value) {
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    if (map && _data->pageNum() == 0) _data->pageNum(1);
    // Every page redraws the pager, an empty one too (as page 1 of 1 while there is none).
    _page->setPageNum(_data->pageNum() < 1 ? 1 : _data->pageNum());
    _page->setCurrentPage(_data->currentPage() < 1 ? 1 : _data->currentPage());
    if (!map) return;
    // Comes after setData, since the index refers to the rows of the new page.
    _list->setSelectedIndex(_data->selectedIndex());
}

}  // namespace game::module::information::friends
