/*
 * Runs a paged grid of shop goods. placeParts has to come first, because listenShown, showGoods
 * and reset use the list or the pager it makes. showGoods keeps the goods map and hands the list
 * one page of it; a page flip cuts its page from the same map. The listeners form one group that
 * listenShown fills and reset empties, while the map and the pager's page outlast a reset.
 */
#include "game/module/ShopGoodsTab.h"

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/module/ShopGoodsItem.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ExchangeGoods.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/MouseEvent.h"

namespace game::module {

RT_DEFINE_CLASS(ShopGoodsTab, "game.module.ShopGoodsTab") { c.var(u"backBtn", &ShopGoodsTab::backBtn); }

using components::velmarComponents::events::ListEvent;

void ShopGoodsTab::placeParts(const ui::Layout& config, const rt::ClassInfo* cell, const rt::String& currencyIcon,
                              const char16_t* currencyTip) {
    _itemList = config.place(rt::make<components::velmarComponents::List>(2, 6, cell, 0, 0, u"", false), u"itemList", *this,
                             u"itemList");
    _listPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"listPage", *this, u"listPage");
    _scoreIcon = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(currencyIcon), 0, 0, true, false),
                              u"scoreIcon", *this, u"scoreIcon");
    utils::ToolTipUtil::getInstance(_scoreIcon)->setToolTip(common::lang(currencyTip));
}

void ShopGoodsTab::listenShown() {
    // Empties the group first, so that a second showing without a reset in between does not handle
    // a click twice.
    _shownListeners.clear();
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &ShopGoodsTab::onBackBtn);
    _shownListeners.on(*_listPage, events::core::PageEvent::FLIP, this, &ShopGoodsTab::fragmentPageChange);
    _shownListeners.on(*_itemList, ListEvent::ITEM_ROLL_OUT, this, &ShopGoodsTab::BlessListOutHandle);
    _shownListeners.on(*_itemList, ListEvent::ITEM_ROLL_OVER, this, &ShopGoodsTab::BlessListOverHandle);
}

void ShopGoodsTab::reset() {
    GameSprite::reset();
    _itemList->setData(nullptr);
    _shownListeners.clear();
}

// goods must not be null, as its length is read at once. An empty map leaves the pager as it was.
void ShopGoodsTab::showGoods(const rt::Ref<utils::HashMap>& goods) {
    _hashMap = goods;
    if (_hashMap->length() == 0) {
        _itemList->setData(nullptr);
        return;
    }
    // Rounds up: 24 goods give 35 / 12 = 2 pages, 25 give 36 / 12 = 3.
    const std::int32_t pages = (_hashMap->length() + LIST_EACH_NUM - 1) / LIST_EACH_NUM;
    _listPage->setPageNum(pages);
    if (_listPage->currentPage() == 0) _listPage->setCurrentPage(1);
    // Goods may have gone since the last showing: on page 3 with 20 goods left, pages is 2 and the
    // pager moves back to 2.
    if (pages < _listPage->currentPage()) _listPage->setCurrentPage(pages);
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, _listPage->currentPage()));
}

void ShopGoodsTab::fragmentPageChange(events::core::PageEvent& e) {
    _listPage->setCurrentPage(e.currentPage);
    // A flip can come before showGoods has stored a map; the pager then moves, but no cells are
    // laid out.
    if (!_hashMap) return;
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, _listPage->currentPage()));
    _itemList->setSelectedIndex(0);
}

void ShopGoodsTab::BlessListOverHandle(ListEvent& e) {
    if (const auto cell = rt::as<ShopGoodsItem>(e.data.as<rt::Object>())) item::showGoodsTip(cell->obj());
}

void ShopGoodsTab::BlessListOutHandle(ListEvent&) {
    // Asking exists() first means that leaving a cell does not call for the panel when there is
    // none.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void ShopGoodsTab::onBackBtn(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module
