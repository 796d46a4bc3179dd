#include "game/module/information/friend/BlackView.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/black/AddBlackEvent.h"
#include "game/events/information/black/GetBlackListEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/information/friend/BlackListItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/IHashMap.h"
#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using V = BlackView;
RT_DEFINE_CLASS(BlackView, "game.module.information.friend.BlackView") {
    c.constructible()
        .var(u"_inputBg", &V::_inputBg)
        .var(u"nameTextInput", &V::nameTextInput)
        .var(u"friendNumLabe", &V::friendNumLabe)
        .var(u"friendNum", &V::friendNum)
        .var(u"searchBtn", &V::searchBtn)
        .var(u"addBtn", &V::addBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
namespace bev = events::information::black;

namespace {

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e); }

rt::String boxText(const rt::Ref<display::GameTextField>& box) { return box ? box->rt::TextField::text() : rt::String(u""); }

}  // namespace

BlackView::BlackView() {
    using ui::Layout;
    _vo = model::InformationModelLocator::getInstance()->blackListVO;
    const auto config = Layout::of(Constants::UIC_INFORMATION(), u"blackview");
    _inputBg = config.view(u"topInput", *this, u"topInput");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    if (ui::Layout::missing(nameTextInput)) {
        nameTextInput = rt::make<display::GameTextField>();
        nameTextInput->setName(u"nameTextInput");
        nameTextInput->setType(u"input");
        addChild(nameTextInput);
    }
    for (const auto& [button, name] : {std::pair{&searchBtn, u"searchBtn"}, std::pair{&addBtn, u"addBtn"}})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<components::Button>();
            (*button)->setName(name);
            addChild(*button);
        }
    _list = config.place(rt::make<List>(2, 6, &BlackListItem::staticClassInfo(), 8, 20, u"", false), u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    dataBind = _bindings.setter(_vo, u"dataList", this, &BlackView::setList);
    dataBind->unbind();
}

std::uint32_t BlackView::currentOrFirst() const {
    const std::int32_t page = _vo->currentPage();
    return static_cast<std::uint32_t>(page <= 0 ? 1 : page);
}

void BlackView::startup() {
    GameSprite::startup();
    dataBind->bind();
    dispatch(rt::make<bev::GetBlackListEvent>(currentOrFirst(), boxText(nameTextInput)));
    _shownListeners.clear();
    _shownListeners.on(*searchBtn, rt::MouseEvent::CLICK, this, &V::searchHandler);
    _shownListeners.on(*addBtn, rt::MouseEvent::CLICK, this, &V::addHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &V::pageHandler);
}

void BlackView::reset() {
    GameSprite::reset();
    dataBind->unbind();
    _shownListeners.clear();
    _list->setData(nullptr);
}

void BlackView::setList(const rt::Value& value) {
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    if (map && _vo->pageNum() == 0) _vo->pageNum(1);
    // Every page redraws the pager, an empty one too (as page 1 of 1 while there is none).
    _page->setPageNum(_vo->pageNum() < 1 ? 1 : _vo->pageNum());
    _page->setCurrentPage(_vo->currentPage() < 1 ? 1 : _vo->currentPage());
    if (!map) return;
    _list->setSelectedIndex(_vo->selectedIndex());
}

void BlackView::searchHandler(rt::MouseEvent&) { dispatch(rt::make<bev::GetBlackListEvent>(currentOrFirst(), boxText(nameTextInput))); }

void BlackView::pageHandler(events::core::PageEvent& e) {
    dispatch(rt::make<bev::GetBlackListEvent>(static_cast<std::uint32_t>(e.currentPage < 1 ? 1 : e.currentPage), u""));
}

void BlackView::addHandler(rt::MouseEvent&) {
    const rt::String name = boxText(nameTextInput);
    if (name.isEmpty()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190528")), u"");
        return;
    }
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    if (role && name == role->nickname) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190523")), u"");
        return;
    }
    const std::int32_t page = _vo->currentPage();
    dispatch(rt::make<bev::AddBlackEvent>(name, static_cast<std::uint32_t>(page < 0 ? 0 : page), u""));
}

}  // namespace game::module::information::friends
