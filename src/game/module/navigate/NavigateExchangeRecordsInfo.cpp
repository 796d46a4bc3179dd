/*
 * Lists trade routes as rows under a scroll bar and shows a cool-down countdown beside them. The
 * model binding, the check box and setCheckBox all lead to onChangeData, which picks the route
 * list from the main model and has buildList make a new list object each time. A newly reported
 * route travels through three class-level values, which scrollToNewPosition uses once and then
 * clears. The countdown runs apart from the list: its event stores leftTime, and review turns that
 * into a style and a text.
 */
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"

#include <algorithm>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/CheckBox.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/ExchangeRecordItem.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyJson.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Singletons.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateExchangeRecordsInfo, "game.module.navigate.NavigateExchangeRecordsInfo") {
    c.var(u"exchangeTokenCdText", &NavigateExchangeRecordsInfo::exchangeTokenCdText)
        .var(u"bg", &NavigateExchangeRecordsInfo::bg)
        .constructible();
}

namespace {

// The class values, back to their first values at every registry reset.
struct RecordsState {
    bool isShowNewRecord = false;
    std::uint32_t purchase_harbor_id = 0;
    std::uint32_t sell_harbor_id = 0;
};

// The three static accessors return references into this object. Fetch them anew for each use,
// since a registry reset puts a new object in its place.
RecordsState& state() {
    return *rt::Singletons::instance<RecordsState>([] { return rt::make<RecordsState>(); });
}

ui::Layout layout() {
    return ui::Layout::of(common::Constants::UIC_NAVIGATE(), u"navigateOperationRecordsInfo/navigateExchangeRecordsInfo");
}

// The style entry is JSON text. A missing entry and one that fails to parse both give null, so a
// bad layout value does not throw out of review.
rt::Value lineStyle(const char16_t* name) {
    const rt::String text = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal").key(name);
    if (text.isEmpty()) return rt::null;
    try {
        return utils::MyJson::parse(text);
    } catch (const std::exception&) {
        return rt::null;
    }
}

// Looked up on each call, so the handlers see the model's present main object; the binding made in
// the constructor is given the one current at that moment.
const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

}  // namespace

bool& NavigateExchangeRecordsInfo::isShowNewRecord() { return state().isShowNewRecord; }
std::uint32_t& NavigateExchangeRecordsInfo::purchase_harbor_id() { return state().purchase_harbor_id; }
std::uint32_t& NavigateExchangeRecordsInfo::sell_harbor_id() { return state().sell_harbor_id; }

NavigateExchangeRecordsInfo::NavigateExchangeRecordsInfo() {
    setName(u"navigateExchangeRecordsInfo");
    const auto l = layout();
    l.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // Without its skin the panel lists its rows unscrolled (logged once).
    scrollBar = l.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    const auto& config = common::CommonNew::config();
    checkBox = l.place(rt::make<components::CheckBox>(config ? config->getStyle(u"checkBox1") : rt::null,
                                                      common::lang(u"200128")),
                       u"checkBox", *this, u"checkBox");
    // onChangeData uses scrollBar and checkBox without a check, so both are created before the
    // binding that can call it.
    _bindings.setter(mainVO(), u"validTradesVO", this, &NavigateExchangeRecordsInfo::onChangeData);
    _listeners.add(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), u"exchangeCDUpdate", this,
                   u"exchangeCDUpdate", [this](rt::Event& e) { onExchangeCDUpdate(e); });
    // The clamp comes before the unsigned cast: a lineHeight of -1 would otherwise become
    // 4294967295 instead of 0.
    scrollBar->setHeight(l.entry(u"config").integer(u"scrollHeight"),
                         static_cast<std::uint32_t>(std::max(0, l.entry(u"list").integer(u"lineHeight"))));
    _listeners.add(*checkBox, rt::MouseEvent::CLICK, this, u"checkBox", [this](rt::Event& e) { onCheckBoxClick(e); });
}

void NavigateExchangeRecordsInfo::onCheckBoxClick(rt::Event&) {
    onChangeData(rt::Value(checkBox->selected() ? mainVO()->validTradesVO() : mainVO()->tradesVO()));
}

void NavigateExchangeRecordsInfo::setVisible(bool flag) {
    rt::Sprite::setVisible(flag);
    // Covers a route reported while the panel was hidden. The scroll clears the flag when it
    // succeeds, so showing the panel again does not jump a second time.
    if (flag && isShowNewRecord()) scrollToNewPosition();
}

void NavigateExchangeRecordsInfo::setCheckBox() {
    // Must precede onChangeData, which reads the box to choose its list.
    checkBox->setSelected(!isShowNewRecord());
    onChangeData(rt::Value(mainVO()->tradesVO()));
}

// The argument only tells whether there is data at all; which routes are listed follows the check
// box, read again from the main model. Callers therefore set the box first.
void NavigateExchangeRecordsInfo::onChangeData(const rt::Value& value) {
    // Both values are taken before the old list is detached and replaced, as buildList overwrites
    // _list.
    const bool existed = static_cast<bool>(_list);
    const double oldY = _list ? _list->y() : 0;
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    if (value.isNullish()) {
        // No list before the first one built: that absence is what keeps the first list at its own
        // scroll position (see below), so none is made early.
        if (_list) _list->setData(nullptr);
        return;
    }
    // A waiting route is looked up among all routes, so the box is cleared before the choice below
    // reads it.
    if (isShowNewRecord()) checkBox->setSelected(false);
    const auto chosen = rt::as<vo::discover::TradesVO>(checkBox->selected() ? mainVO()->validTradesVO()
                                                                           : mainVO()->tradesVO());
    if (!chosen || !chosen->trades || chosen->trades->length() == 0) {
        if (_list) _list->setData(nullptr);  // none before the first one built (see above)
        scrollBar->clear();
        return;
    }
    buildList(rt::Value(chosen));
    // Has to follow buildList, which gives the bar its new source. The cast drops the fraction: a
    // list at -120.7 returns to -120.
    if (existed) scrollBar->setSpriteInitY(static_cast<std::int32_t>(oldY));
    // Runs last so that the new route's position wins over the restored one.
    if (isShowNewRecord()) scrollToNewPosition();
}

// Replaces _list without taking the old one off the display, so callers must detach that first or
// both would stay visible. Missing trades give an empty map and a list of length 0.
void NavigateExchangeRecordsInfo::buildList(const rt::Value& value) {
    const auto trades = value.as<vo::discover::TradesVO>();
    _hashMap = rt::make<utils::HashMap>();
    if (trades && trades->trades)
        for (const rt::Value& v : trades->trades->items()) _hashMap->add(v);
    const auto l = layout();
    _list = l.place(rt::make<components::velmarComponents::List>(_hashMap->length(), 1,
                                                                  &ExchangeRecordItem::staticClassInfo(), 0, 0, u"", false),
                    u"list", *this, u"list");
    _list->setData(_hashMap);
    scrollBar->source(_list);
}

void NavigateExchangeRecordsInfo::scrollToNewPosition() {
    const std::uint32_t p = purchase_harbor_id(), s = sell_harbor_id();
    // Leaving here keeps the flag and the ids, so the route goes on waiting until there is a list
    // and both ids are set.
    if (p == 0 || s == 0 || !_list) return;
    if (_list->parent()) _list->parent()->removeChild(_list);
    checkBox->setSelected(false);
    buildList(rt::Value(mainVO()->tradesVO()));
    for (int i = 0; i < _list->numChildren(); ++i) {
        const auto row = rt::as<ExchangeRecordItem>(_list->getChildAt(i));
        const auto trade = row ? row->data().as<vo::discover::TradeSimpleVO>() : nullptr;
        // A route is identified by its purchase and sale harbours together; children that are not
        // record rows, or have no trade, are passed over.
        if (!trade || trade->purchase_harbor_id != p || trade->sell_harbor_id != s) continue;
        const std::int32_t height = layout().entry(u"config").integer(u"scrollHeight");
        // Brings the row's bottom edge to the bottom of the view: with a scrollHeight of 300, a
        // row at y 400 and 40 high gives -140, and 400 - 140 + 40 is 300.
        scrollBar->setSpriteInitY(static_cast<std::int32_t>(height - row->y() - row->height()));
        break;
    }
    // Cleared even when no row matched, so a route absent from the list is not searched for again
    // at every refresh.
    isShowNewRecord() = false;
    purchase_harbor_id() = 0;
    sell_harbor_id() = 0;
}

rt::Ref<rt::Point> NavigateExchangeRecordsInfo::getFirtstCoinPoint() const {
    // A detached list counts as having no row: onChangeData takes the list off the display when
    // there are no routes but keeps the reference.
    if (!_list || !_list->parent() || _list->numChildren() == 0) return nullptr;
    const auto row = rt::as<ExchangeRecordItem>(_list->getChildAt(0));
    if (!row || !row->coinImg) return nullptr;
    const auto& coin = row->coinImg;
    const rt::Point global = localToGlobal(rt::Point(coin->x() + coin->width() / 2 - 4, coin->y()));
    return rt::make<rt::Point>(global.x, global.y);
}

void NavigateExchangeRecordsInfo::onExchangeCDUpdate(rt::Event& e) {
    const auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    // An event of another type counts as 0 seconds, which makes review empty the line.
    leftTime = event ? rt::toInt32(event->data) : 0;
    review();
}

void NavigateExchangeRecordsInfo::review() {
    // Negative times end up here as well as 0, and the stored style name is reset together with
    // the text.
    if (leftTime < 1) {
        exchangeTokenCdText->setHtmlText(u"");
        _cdStyle = u"";
        return;
    }
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    const auto exchange = cd ? cd->exchange() : nullptr;
    // Without cool-down data the bound is 0, and as leftTime is at least 1 here the line gets
    // style3. With a bound of 600, 599 seconds gives style2 and 600 gives style3.
    const double bound = exchange ? exchange->bound_time : 0;
    _cdStyle = static_cast<double>(leftTime) < bound ? u"style2" : u"style3";
    exchangeTokenCdText->setStyle(lineStyle(_cdStyle == u"style2" ? u"style2" : u"style3"));
    exchangeTokenCdText->setHtmlText(common::lang(u"1500125") + utils::GameFormat::getTimeStringBySecond(leftTime));
}

}  // namespace game::module::navigate
