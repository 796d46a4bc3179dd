/*
 * Shows the goods for champion points as a grid with a pager. Startup asks for the balance,
 * connects the listeners and rebuilds the goods through dataFilter into _hashMap; the pager then
 * cuts single pages out of that map without filtering again. The balance takes another path: it
 * comes in later through setChampionPoint. Reset empties the grid and drops the listeners, but
 * _hashMap and the pager's page stay for the next showing.
 */
#include "game/module/kuafushop/ChampionShopTab.h"

#include <functional>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/kuafu/KuafuGetShopEvent.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ExchangeGoods.h"
#include "game/module/kuafushop/KuafuShopItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::kuafushop {

using T = ChampionShopTab;
RT_DEFINE_CLASS(ChampionShopTab, "game.module.kuafushop.ChampionShopTab") {
    c.constructible().var(u"curPointsText", &T::curPointsText).var(u"backBtn", &T::backBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::events::ListEvent;

ChampionShopTab::ChampionShopTab() {
    setName(u"championShopTab");
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_KUAFU(), u"championShopTab");
    config.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::StaticText});
    // setChampionPoint writes to this field without a null check, so one is made when the layout
    // has none.
    if (ui::Layout::missing(curPointsText)) curPointsText = rt::make<display::GameTextField>(), curPointsText->setName(u"curPointsText"), addChild(curPointsText);
    // Two by six gives twelve cells, which must agree with LIST_EACH_NUM, the number of goods
    // handed over for a page.
    _itemList = config.place(rt::make<components::velmarComponents::List>(2, 6, &KuafuShopItem::staticClassInfo(), 0, 0, u"", false),
                             u"itemList", *this, u"itemList");
    _listPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"listPage", *this, u"listPage");
    _scoreIcon = config.place(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::POINTS), 0, 0, true, false),
        u"scoreIcon", *this, u"scoreIcon");
    utils::ToolTipUtil::getInstance(_scoreIcon)->setToolTip(lang(u"3400011"));
}

void ChampionShopTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_KUAFUSHOP, rt::make<events::kuafu::KuafuGetShopEvent>(u""));
    // Dropping earlier connections first keeps each handler connected once, even if startup runs
    // twice without a reset.
    _shownListeners.clear();
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &T::onBackBtn);
    _shownListeners.on(*_itemList, ListEvent::ITEM_ROLL_OUT, this, &T::BlessListOutHandle);
    _shownListeners.on(*_itemList, ListEvent::ITEM_ROLL_OVER, this, &T::BlessListOverHandle);
    _shownListeners.on(*_listPage, events::core::PageEvent::FLIP, this, &T::fragmentPageChange);
    SetListData();
}

void ChampionShopTab::reset() {
    GameSprite::reset();
    _itemList->setData(nullptr);
    _shownListeners.clear();
}

// The number stands alone in the field, while the tip adds the label: a balance of 250 shows "250"
// and a tip that ends in ": 250". The label is the same text the points icon uses as its tip.
void ChampionShopTab::setChampionPoint(std::int32_t value) {
    const rt::String points = rt::numberToString(value);
    curPointsText->setText(points);
    utils::ToolTipUtil::getInstance(curPointsText)->setToolTip(lang(u"3400011") + u": " + points);
}

// The callback supplies the price by which goods are picked for this shop. The sort is numeric
// because as text an id of 100 would come before 20.
rt::Ref<utils::HashMap> ChampionShopTab::dataFilter() {
    auto out = item::exchangeGoods([](const vo::item::ItemBasicVO& i) { return i.exchange_require_points; }, true);
    out->sortOn(rt::Value(u"item_id"), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    return out;
}

// An empty result returns before the pager is touched, so the page count below is at least 1.
void ChampionShopTab::SetListData() {
    _hashMap = dataFilter();
    if (_hashMap->length() == 0) {
        _itemList->setData(nullptr);
        return;
    }
    // Rounds up, so a part-filled last page counts: with twelve a page, 24 goods give 35 / 12 = 2
    // pages and 25 give 36 / 12 = 3.
    const std::int32_t pages = (_hashMap->length() + LIST_EACH_NUM - 1) / LIST_EACH_NUM;
    _listPage->setPageNum(pages);
    // Page 0 means none was chosen yet and becomes 1. The next line pulls a remembered page back
    // into range: on page 3 with 13 goods left there are 2 pages, so page 2 is shown. Both must
    // come before the page data is cut.
    if (_listPage->currentPage() == 0) _listPage->setCurrentPage(1);
    if (pages < _listPage->currentPage()) _listPage->setCurrentPage(pages);
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, _listPage->currentPage()));
}

// The pager is told its new page first, because the data below is cut by its currentPage. The
// goods are those of the last SetListData, and the first cell of the new page becomes selected.
void ChampionShopTab::fragmentPageChange(events::core::PageEvent& e) {
    _listPage->setCurrentPage(e.currentPage);
    if (!_hashMap) return;
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, _listPage->currentPage()));
    _itemList->setSelectedIndex(0);
}

void ChampionShopTab::BlessListOverHandle(ListEvent& e) {
    // Event data that is not a KuafuShopItem gives null here and shows no tip.
    if (const auto cell = rt::as<KuafuShopItem>(e.data.as<rt::Object>())) item::showGoodsTip(cell->obj());
}

void ChampionShopTab::BlessListOutHandle(ListEvent&) {
    // Asking exists first avoids fetching the tip panel through getInstance when no tip has been
    // shown yet.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void ChampionShopTab::onBackBtn(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::kuafushop
