#include "game/module/information/friend/FriendView.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/friend/GetFriendsEvent.h"
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/information/friend/FriendListItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/IHashMap.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using V = FriendView;
RT_DEFINE_CLASS(FriendView, "game.module.information.friend.FriendView") {
    c.constructible()
        .var(u"nameTextInput", &V::nameTextInput)
        .var(u"_inputBg", &V::_inputBg)
        .var(u"friendNumLabe", &V::friendNumLabe)
        .var(u"friendNum", &V::friendNum)
        .var(u"searchBtn", &V::searchBtn)
        .var(u"addBtn", &V::addBtn)
        .var(u"source", &V::source);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
namespace fev = events::information::friends;

namespace {

void dispatch(const char16_t* channel, const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(channel, e);
}

rt::String boxText(const rt::Ref<display::GameTextField>& box) { return box ? box->rt::TextField::text() : rt::String(u""); }

}  // namespace

FriendView::FriendView() {
    using ui::Layout;
    _vo = model::InformationModelLocator::getInstance()->friendsVO;
    const auto config = Layout::of(Constants::UIC_INFORMATION(), u"friendview");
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
    _list = config.place(rt::make<List>(2, 6, &FriendListItem::staticClassInfo(), 8, 20, u"", false), u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    dataBind = _bindings.setter(_vo, u"dataList", this, &FriendView::setList);
    dataBind->unbind();
    const auto& style = common::CommonNew::config();
    checkBox_ = config.place(rt::make<components::CheckBox>(style ? style->getStyle(u"checkBox1") : rt::null), u"checkBox",
                             *this, u"checkBox");
    checkBox_->setLabel(lang(u"2700040"));
}

std::uint32_t FriendView::currentOrFirst() const {
    const std::int32_t page = _vo->currentPage();
    return static_cast<std::uint32_t>(page <= 0 ? 1 : page);
}

void FriendView::startup() {
    GameSprite::startup();
    dataBind->bind();
    dispatch(Constants::MN_INFORMATION, rt::make<fev::GetFriendsEvent>(currentOrFirst(), boxText(nameTextInput), source));
    _shownListeners.clear();
    _shownListeners.on(*searchBtn, rt::MouseEvent::CLICK, this, &V::searchHandler);
    _shownListeners.on(*addBtn, rt::MouseEvent::CLICK, this, &V::addHandler);
    _shownListeners.on(*checkBox_, rt::MouseEvent::CLICK, this, &V::checkBoxHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &V::pageHandler);
    checkBox_->setVisible(common::CommonNew::isInvite());
}

void FriendView::reset() {
    GameSprite::reset();
    clear();
    dataBind->unbind();
    _vo->currentPage(1);
    _shownListeners.clear();
}

void FriendView::clear() {
    _list->setData(nullptr);
    nameTextInput->setText(u"");
}

void FriendView::setList(const rt::Value& value) {
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    if (map && _vo->pageNum() == 0) _vo->pageNum(1);
    // Every page redraws the pager, an empty one too (as page 1 of 1 while there is none).
    _page->setPageNum(_vo->pageNum() < 1 ? 1 : _vo->pageNum());
    _page->setCurrentPage(_vo->currentPage() < 1 ? 1 : _vo->currentPage());
    if (!map) return;
    _list->setSelectedIndex(_vo->selectedIndex());
}

void FriendView::searchHandler(rt::MouseEvent&) {
    dispatch(Constants::MN_INFORMATION, rt::make<fev::GetFriendsEvent>(currentOrFirst(), boxText(nameTextInput), u""));
}

void FriendView::pageHandler(events::core::PageEvent& e) {
    dispatch(Constants::MN_INFORMATION,
             rt::make<fev::GetFriendsEvent>(static_cast<std::uint32_t>(e.currentPage < 1 ? 1 : e.currentPage),
                                            boxText(nameTextInput), u""));
}

void FriendView::checkBoxHandler(rt::MouseEvent&) {
    source = checkBox_->selected() ? rt::String(fev::GetFriendsEvent::SOURCE_PY) : rt::String(u"");
    _vo->source = source;
    dispatch(Constants::MN_INFORMATION, rt::make<fev::GetFriendsEvent>(1, boxText(nameTextInput), source));
}

void FriendView::addHandler(rt::MouseEvent&) {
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
    dispatch(Constants::MAIN, rt::make<fev::InviteFriendEvent>(name));
}

}  // namespace game::module::information::friends
