/*
 * Shows the blacklist page by page and turns the player's actions into requests. Searching, paging
 * and adding each dispatch an event to the information module; nothing here changes the list
 * directly. Results come back through the blackListVO that build was given.
 */
#include "game/module/information/friend/BlackView.h"

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/black/AddBlackEvent.h"
#include "game/events/information/black/GetBlackListEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/friend/BlackListItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/vo/information/black/BlackListVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::friends {

using V = BlackView;
RT_DEFINE_CLASS(BlackView, "game.module.information.friend.BlackView") { c.constructible(); }

using common::Constants;
namespace bev = events::information::black;

namespace {

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e); }

}  // namespace

BlackView::BlackView() {
    // Set before build, which takes the same object, and used again by addHandler.
    _vo = model::InformationModelLocator::getInstance()->blackListVO;
    build(u"blackview", &BlackListItem::staticClassInfo(), _vo);
}

void BlackView::askFirstPage() { dispatch(rt::make<bev::GetBlackListEvent>(currentOrFirst(), boxText())); }

void BlackView::reset() {
    GameSprite::reset();
    // Unbinding comes before the list is emptied, so a later change to the data cannot refill the
    // hidden view.
    dataBind->unbind();
    _shownListeners.clear();
    _list->setData(nullptr);
}

void BlackView::searchHandler(rt::MouseEvent&) { dispatch(rt::make<bev::GetBlackListEvent>(currentOrFirst(), boxText())); }

void BlackView::pageHandler(events::core::PageEvent& e) {
    // Pages count from 1 here, so 0 or a negative page asks for page 1.
    dispatch(rt::make<bev::GetBlackListEvent>(static_cast<std::uint32_t>(e.currentPage < 1 ? 1 : e.currentPage), u""));
}

void BlackView::addHandler(rt::MouseEvent&) {
    const rt::String name = nameToAdd();
    // An empty name sends no request.
    if (name.isEmpty()) return;
    const std::int32_t page = _vo->currentPage();
    // The current page goes along with the name; unlike in pageHandler the lowest value is 0, so 0
    // is sent as it is.
    dispatch(rt::make<bev::AddBlackEvent>(name, static_cast<std::uint32_t>(page < 0 ? 0 : page), u""));
}

}  // namespace game::module::information::friends
