/*
 * Draws the market trends as two scrolled lists of MarketItem rows, soared goods in one and
 * slumped categories in the other. Data comes from the main model's exchangeMarkets, both through
 * a binding set up in the constructor and through a direct call in startup, and both ways end in
 * marketInfoUpdate. That empties the lists, lets addItem group the records into rows, and then has
 * doList place the rows, attach the hover handlers and hand the lists to their scroll bars. Row
 * listeners live apart from the button's, because rows are rebuilt while the tab stays open.
 */
#include "game/module/exchange/MarketTab.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/exchange/ExchangeGetMarketEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/MarketItem.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/exchange/CategorySimpleVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(MarketTab, "game.module.exchange.MarketTab") {
    c.var(u"uplist", &MarketTab::uplist).var(u"downlist", &MarketTab::downlist).var(u"backUpbtn", &MarketTab::backUpbtn);
}

// Builds the fixed parts once. The two inner sprites hold the rows and are what the scroll bars
// move, while uplist and downlist are the frames that carry sprite and bar, so the frames must
// exist before anything is placed in them.
MarketTab::MarketTab() {
    setName(u"exchangeMarketTab");
    using Kind = ui::Layout::Kind;
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"exchangeMarteTab");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    // A layout without the two list places still shows both lists.
    if (ui::Layout::missing(uplist)) uplist = config.place(rt::make<rt::Sprite>(), u"uplist", *this, u"uplist");
    if (ui::Layout::missing(downlist))
        downlist = config.place(rt::make<rt::Sprite>(), u"downlist", *this, u"downlist");
    _soaredSp = config.place(rt::make<rt::Sprite>(), u"soared", *uplist, u"_soaredSp");
    _slumpSp = config.place(rt::make<rt::Sprite>(), u"slump", *downlist, u"_slumpSp");
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"exchangeMarkets", this,
                     &MarketTab::marketInfoUpdate);
    // Without the scroll bar's skin the lists show unscrolled.
    upScrollbar = config.place(components::MyScrollBar::create(), u"upScrollBar", *uplist, u"upScrollbar");
    downScrollbar = config.place(components::MyScrollBar::create(), u"downScrollBar", *downlist, u"downScrollbar");
    const auto up = config.entry(u"upConfig");
    const auto down = config.entry(u"downConfig");
    // The line height falls back to 20 when the layout entry does not give one.
    upScrollbar->setHeight(up.integer(u"scrollHeight"), static_cast<std::uint32_t>(up.integer(u"lineHeight", 20)));
    downScrollbar->setHeight(down.integer(u"scrollHeight"), static_cast<std::uint32_t>(down.integer(u"lineHeight", 20)));
}

void MarketTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::exchange::ExchangeGetMarketEvent>());
    // The reply to the request arrives later through the binding; this call fills the lists
    // meanwhile. If the model holds no trends yet, marketInfoUpdate returns without drawing.
    marketInfoUpdate(rt::Value(model::MainModelLocator::getInstance()->main->exchangeMarkets()));
    // Cleared before adding, so a second startup without a reset between does not make one click
    // close twice.
    _listeners.clear();
    _listeners.on(*backUpbtn, rt::MouseEvent::CLICK, this, &MarketTab::onCloseBtn);
}

// Hides the tip first, since a row removed under the pointer may send no MOUSE_OUT to do it. The
// rows go, but the model keeps the trends and startup draws them again.
void MarketTab::reset() {
    GameSprite::reset();
    itemOut();
    _listeners.clear();
    _rowListeners.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(_soaredSp);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_slumpSp);
}

// Rebuilds both lists from scratch. A value that is not a MarketMainVO, null included, leaves the
// present rows standing; a record whose soareds or slumps is null empties that list.
void MarketTab::marketInfoUpdate(const rt::Value& value) {
    const auto markets = value.as<vo::exchange::MarketMainVO>();
    if (!markets) return;
    _marketMainvo = markets;
    // Hover handlers of the old rows go before the rows do; doList attaches new ones at the end.
    _rowListeners.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(_soaredSp);
    for (std::size_t i = 0; markets->soareds && i < markets->soareds->length(); ++i)
        addItem(markets->soareds->get(i), _soaredSp, u"id");
    com::norrik::utils::MyDisplayObject::removeAllChildren(_slumpSp);
    for (std::size_t i = 0; markets->slumps && i < markets->slumps->length(); ++i)
        addItem(markets->slumps->get(i), _slumpSp, u"category_id");
    doList();
}

// Merges records with equal key values into one row. The key names the property to compare, "id"
// for goods and "category_id" for categories, and it must exist on the records of that list. Goods
// ids 7, 9, 7 give two rows: the third record finds the row of the first and becomes its second
// harbour. The search runs over the rows already in parent, so the order of the records sets the
// order of the rows.
void MarketTab::addItem(const rt::Value& value, const rt::Ref<rt::Sprite>& parent, const char16_t* key) {
    const std::uint32_t id = rt::toUint32(rt::getProperty(value, key));
    for (const auto& row : rows(parent))
        if (rt::toUint32(rt::getProperty(row->getData(), key)) == id) {
            row->addChildData(value);
            return;
        }
    auto row = rt::make<MarketItem>();
    row->setName(rt::String::fromUtf8("marketItem" + std::to_string(parent->numChildren())));
    row->setDate(value);
    parent->addChild(row);
    row->setX(0);
    // numChildren already includes the new row, hence the minus one: the third row lands at 2 * 53
    // = 106.
    row->setY((parent->numChildren() - 1) * ROW_HEIGHT);
}

// Runs after all the rows are in, so each row gets its hover handlers once and the scroll bar
// receives the complete list. Calling it again without clearing _rowListeners would attach a
// second set.
void MarketTab::doList() {
    for (const auto& [sp, bar, soared] :
         {std::tuple{_soaredSp, upScrollbar, true}, std::tuple{_slumpSp, downScrollbar, false}}) {
        const auto list = rows(sp);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto row = list[i];
            row->setY(static_cast<double>(i) * ROW_HEIGHT);
            // The handler holds the row weakly, so a listener on a row does not keep that same row
            // alive.
            const auto weak = rt::Weak<MarketItem>(row);
            const bool up = soared;
            _rowListeners.add(*row, rt::MouseEvent::MOUSE_OVER, rt::weakly(this, [this, weak, up](rt::Event&) {
                                  if (auto r = weak.lock()) itemOver(r, up);
                              }));
            _rowListeners.add(*row, rt::MouseEvent::MOUSE_OUT, rt::weakly(this, [this](rt::Event&) { itemOut(); }));
        }
        bar->source(sp);
    }
}

// Fills a temporary item record from the static tables, because the trend record supplies only the
// id here. The soared flag picks the table and must match the list the row stands in, as the key
// property differs between the two record types. An id not in the table returns before the tip
// panel is touched.
void MarketTab::itemOver(const rt::Ref<MarketItem>& row, bool soared) {
    const auto& data = common::StaticData::getInstance();
    auto item = rt::make<vo::item::ItemBasicVO>();
    item->rare = 10;
    if (soared) {
        const auto table = data->commoditiesStaticData();
        const auto goods = table ? table->getValueByKey(rt::getProperty(row->getData(), u"id")).as<vo::exchange::SpecialItemVO>()
                                 : nullptr;
        if (!goods) return;
        item->name = goods->name;
        item->title = goods->title;
        item->introduction = goods->introduction;
        gameUI::ItemTipPanel::getInstance()->setItemData(item, goods->category, false);
    } else {
        const auto table = data->categoryStaticData();
        const auto category =
            table ? table->getValueByKey(rt::getProperty(row->getData(), u"category_id")).as<vo::exchange::CategorySimpleVO>()
                  : nullptr;
        if (!category) return;
        item->name = category->name;
        item->title = category->title;
        item->introduction = category->introduction;
        gameUI::ItemTipPanel::getInstance()->setItemData(item, u"", true);
    }
}

// Asks exists() first, so that merely hiding a tip does not call for the panel when none was ever
// shown.
void MarketTab::itemOut() {
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void MarketTab::onCloseBtn(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_EXCHANGE, rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE));
}

// Collects the rows in child order and skips children of other types. A null sprite gives an empty
// list. The result holds references, so callers can work on it while the sprite's children change.
std::vector<rt::Ref<MarketItem>> MarketTab::rows(const rt::Ref<rt::Sprite>& sp) {
    std::vector<rt::Ref<MarketItem>> out;
    for (std::int32_t i = 0; sp && i < sp->numChildren(); ++i)
        if (auto r = rt::as<MarketItem>(sp->getChildAt(i))) out.push_back(r);
    return out;
}

}  // namespace game::module::exchange
