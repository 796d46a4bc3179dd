/*
 * Shows recruitable partners and a paged catalogue, and sends the player's refresh requests as
 * events to the inn's MVC dispatcher. The constructor builds the views and binds two model
 * properties: the candidate map goes to freePartner, the cool-down record to professionCDChange.
 * startup attaches the input listeners and asks for candidates; reset takes them off again, while
 * bindings and clock live on. freePartner keeps _isHaveStartPartner, which decides how both
 * refresh buttons ask for confirmation. The cool-down record decides which refresh button is
 * visible, and the clock ticks between records only rewrite the remaining time.
 */
#include "game/module/inn/PartnerTab.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/inn/GetInnPartnerEvent.h"
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideInnManager.h"
#include "game/module/inn/GoldRefreshPartnerPanel.h"
#include "game/module/inn/RecruitPartnerItem.h"
#include "game/module/inn/StarPartnerItem.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::inn {

using P = PartnerTab;
RT_DEFINE_CLASS(PartnerTab, "game.module.inn.PartnerTab") {
    c.constructible()
        .var(u"refreshBtn", &P::refreshBtn)
        .var(u"goldRefreshBtn", &P::goldRefreshBtn)
        .var(u"mustBtn", &P::mustBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"coolDown", &P::coolDown);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::main::CoolDownSimpleVO;

namespace {

// The view must not be null; there is no check.
void shown(const rt::Ref<rt::DisplayObject>& view, bool visible) { view->setVisible(visible); }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INN, e); }

}  // namespace

PartnerTab::PartnerTab() {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_INN(), u"partner");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _starPartnerlist = config.place(rt::make<List>(3, 2, &StarPartnerItem::staticClassInfo(), 8, 20), u"starList", *this,
                                    u"starPartnerlist");
    _partnerlist = config.place(rt::make<List>(3, 2, &RecruitPartnerItem::staticClassInfo(), 8, 4), u"recruitList", *this,
                                u"partnerlist");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this);

    _main = model::InnModelLocator::getInstance()->innInfo;
    // Bound after the layout and lists are built, because the two handlers write to the buttons,
    // the count-down text and _partnerlist.
    _bindings.setter(model::MainModelLocator::getInstance()->coolDown, u"partnerRefresh", this, &PartnerTab::professionCDChange);
    _bindings.setter(_main, u"recruitPartnerHashMap", this, &PartnerTab::freePartner);

    // The catalogue sorts a copy: other readers of the static table keep its order.
    rt::Ref<utils::HashMap> table;
    try {
        table = common::StaticData::getInstance()->partnersStaticData();
    } catch (const std::exception&) {
        // Without the static table the catalogue is empty.
    }
    _statData = table ? rt::as<utils::HashMap>(table->clone()) : nullptr;
    // An empty map stands in when there is no table or no clone, so the sort, the paging and
    // statData() always have a map to work on.
    if (!_statData) _statData = rt::make<utils::HashMap>();
    _statData->sortOn(rt::Value(u"rare"), rt::Value(rt::Array::NUMERIC | rt::Array::DESCENDING));
    showPage(1);
    // Rounds up to whole pages: 12 entries give 17 / 6 = 2 pages, 13 give 18 / 6 = 3, and an empty
    // catalogue gives 5 / 6 = 0.
    _page->setPageNum((_statData->length() + PAGE_SIZE - 1) / PAGE_SIZE);

    const auto normal = Layout::of(Constants::UIC_GAME_UI(), u"cdList/normal");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    shown(mustBtn, false);
    shown(goldRefreshBtn, false);
}

void PartnerTab::startup() {
    GameSprite::startup();
    // Emptied before listening again, so a second startup without a reset in between does not make
    // a click count twice.
    _shownListeners.clear();
    for (const auto& list : {_partnerlist, _starPartnerlist}) {
        _shownListeners.on(*list, ListEvent::ITEM_ROLL_OVER, this, &PartnerTab::onMouseOver);
        _shownListeners.on(*list, ListEvent::ITEM_ROLL_OUT, this, &PartnerTab::onMouseOut);
    }
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &PartnerTab::pageChange);
    const auto on = [this](const auto& target, auto handler) {
        _shownListeners.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    on(refreshBtn, &PartnerTab::refreshHandle);
    on(goldRefreshBtn, &PartnerTab::goldRefreshHandle);
    on(mustBtn, &PartnerTab::mustHandle);
    on(cancelBtn, &PartnerTab::backHandle);
    // Sent last, when the listeners are in place; the answer arrives through the
    // recruitPartnerHashMap binding and not as a return value.
    dispatch(rt::make<events::inn::GetInnPartnerEvent>());
}

void PartnerTab::reset() {
    GameSprite::reset();
    clear();
    shown(mustBtn, false);
    _isHaveStartPartner = false;
}

// Leaves _partnerTime, the cool-down record and the clock key alone. While a count-down is
// running, the next tick therefore writes the text again.
void PartnerTab::clear() {
    coolDown->setText(u"");
    shown(refreshBtn, true);
    shown(goldRefreshBtn, false);
    _shownListeners.clear();
    _partnerlist->setData(nullptr);
}

// ---- the candidates -----------------------------------------------------------------------

void PartnerTab::freePartner(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    _partnerlist->setData(map);
    _isHaveStartPartner = false;
    shown(mustBtn, model::InnModelLocator::getInstance()->is_show_certain);
    if (!map) return;
    if (map->length() > 0) guide::GuideInnManager::getInstance()->hideGuideRefreshPartner();
    map->eachValue([this](const rt::Value& v) {
        // One candidate with a rarity other than 0 is enough to set the flag; it was cleared
        // above, so nothing carries over from the previous offer.
        if (auto candidate = v.as<vo::inn::RecruitPartnerSimpleVO>())
            if (candidate->rare != 0) _isHaveStartPartner = true;
    });
}

// ---- the refresh cool-down ----------------------------------------------------------------

void PartnerTab::professionCDChange(const rt::Value& value) {
    auto cd = value.as<CoolDownSimpleVO>();
    auto timers = utils::MyTimerManager::getInstance();
    if (!cd || cd->left_time < 1) {
        if (timers->hasEventListenerByKey(getPartnerTabKey()))
            _clockKeys.remove(getPartnerTabKey(), rt::TimerEvent::TIMER, this, &PartnerTab::partnerTabTimer);
        _partnerTime = 0;
        shown(refreshBtn, true);
        shown(goldRefreshBtn, false);
    } else {
        if (!timers->hasEventListenerByKey(getPartnerTabKey()))
            _clockKeys.add(getPartnerTabKey(), rt::TimerEvent::TIMER, this, &PartnerTab::partnerTabTimer);
        _partnerTime = cd->left_time;
        shown(refreshBtn, false);
        // The gold refresh is not sold in the Japanese edition.
        if (common::CommonNew::language() != common::CommonNew::JP) shown(goldRefreshBtn, true);
    }
    // Stored before the redraw, because partnerTabReview compares the time left with this record's
    // bound_time.
    _partnerTabCoolDownSimpleVO = cd;
    partnerTabReview();
}

void PartnerTab::partnerTabTimer(rt::TimerEvent&) {
    // The count goes on below zero if no new record arrives; partnerTabReview treats everything
    // under 1 as finished. The buttons do not change here, they wait for the next record.
    _partnerTime -= 1;
    partnerTabReview();
}

// A value of 3 picks _style3 and any other value _style2. The number is remembered even when the
// layout has no such style and the text keeps its present look.
void PartnerTab::setStyle(std::int32_t which) {
    _coolDownStyle = which;
    const rt::Value& s = which == 3 ? _style3 : _style2;
    if (!s.isNullish()) coolDown->setStyle(s);
}

void PartnerTab::partnerTabReview() {
    if (_partnerTime < 1) {
        coolDown->setText(u"");
        setStyle(2);
        return;
    }
    coolDown->setText(lang(u"810317") + utils::GameFormat::getTimeStringBySecond(_partnerTime));
    const auto& cd = _partnerTabCoolDownSimpleVO;
    // With a bound_time of 600, 600 seconds left still gives style 3 and 599 gives style 2. The
    // cast makes the comparison in signed 64-bit numbers.
    setStyle(cd && _partnerTime < static_cast<std::int64_t>(cd->bound_time) ? 2 : 3);
}

// ---- the refreshes ------------------------------------------------------------------------

void PartnerTab::freeRefresh() { dispatch(rt::make<events::inn::RefreshInnPartnerEvent>(0, false)); }

void PartnerTab::refreshHandle(rt::MouseEvent&) {
    if (!_isHaveStartPartner) {
        freeRefresh();
        return;
    }
    using components::Alert;
    using utils::StringUtil;
    // The labels are set before show because the same texts are passed as the alert's flags, and
    // the close handler recognises the answer by them.
    Alert::OK() = StringUtil::substitute(lang(u"110425"));
    Alert::CANCEL() = StringUtil::substitute(lang(u"110206"));
    Alert::show(lang(u"810321"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                rt::weakly(this, &PartnerTab::alertStartFreshClickHandler), true, 0, u"alert3", u"");
    // The shown alert keeps its own labels; an alert raised while it is open gets the standard ones.
    Alert::resetLabel();
}

void PartnerTab::alertStartFreshClickHandler(events::core::CloseEvent& e) {
    // The answer arrives as the label's text, so the keys compared below must be the ones
    // refreshHandle put on the buttons. A close without detail becomes an empty string, which is
    // not taken as either label.
    const rt::String chosen = e.detail.isNullish() ? rt::String() : rt::toString(e.detail);
    if (chosen == lang(u"110425"))
        freeRefresh();
    else if (chosen == lang(u"110206"))
        utils::Log::print(this, u"refresh cancelled");
    components::Alert::resetLabel();
}

void PartnerTab::goldRefreshHandle(rt::MouseEvent&) {
    // The price is read from the model at the click, so the question and the amount given to the
    // pay panel come from the same value.
    _freshGold = model::InnModelLocator::getInstance()->force_price;
    const auto gold = static_cast<std::int32_t>(_freshGold);
    using gameUI::setting::AutoBuySettingManager;
    if (_isHaveStartPartner)
        PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"810322"), rt::Value(_freshGold)), gold,
                               rt::weakly(this, &PartnerTab::alertRefreshClickHandler), u"", u"", 1);
    else
        PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"810314"), rt::Value(_freshGold)), gold,
                               rt::weakly(this, &PartnerTab::alertRefreshClickHandler),
                               AutoBuySettingManager::INN_PARTNER_GOLDREFRESH, AutoBuySettingManager::FUNCTION, 1);
}

// Reached from both pay panel questions; true asks for the gold refresh, where freeRefresh sends
// false.
void PartnerTab::alertRefreshClickHandler() { dispatch(rt::make<events::inn::RefreshInnPartnerEvent>(0, true)); }

void PartnerTab::mustHandle(rt::MouseEvent&) { GoldRefreshPartnerPanel::showPanel(); }

// Dispatched on the tab itself and not through the inn's dispatcher, so the tab's owner has to
// listen for CLOSE on it.
void PartnerTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }

// ---- the catalogue and the tips -----------------------------------------------------------

void PartnerTab::showPage(std::int32_t page) {
    _starPartnerlist->setData(utils::PagesUtil::getCurrentPageData(_statData, PAGE_SIZE, page));
    _page->setCurrentPage(page);
}

void PartnerTab::pageChange(events::core::PageEvent& e) { showPage(e.currentPage); }

void PartnerTab::onMouseOver(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    // The event may carry the row or the row's data, so both are unwrapped to the partner.
    // Anything else opens no tip.
    const rt::Value data = render ? render->data() : e.data;
    if (auto partner = data.as<vo::inn::RecruitPartnerSimpleVO>()) partners::PatnerTipPanel::getInstance()->setBaseData(partner);
}

void PartnerTab::onMouseOut(ListEvent&) {
    if (common::AppConfig::isApp()) return;
    // No tip panel may exist yet, in which case there is nothing to take down.
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent();
}

// ---- the guide points ---------------------------------------------------------------------

rt::Ref<rt::Point> PartnerTab::getRefreshBtnPoint() const {
    const auto& b = refreshBtn;
    if (ui::Layout::missing(b)) return nullptr;  // nothing to point at
    // Points at the top edge, 4 left of the middle: a button at x 100 with width 60 gives 100 + 30
    // - 4 = 126, then converted from the tab's coordinates to global ones.
    return rt::make<rt::Point>(localToGlobal(rt::Point(b->x() + b->width() / 2 - 4, b->y())));
}

rt::Ref<rt::Point> PartnerTab::getBuyBtnPoint() const {
    if (_partnerlist->numChildren() == 0) return nullptr;
    const auto row = rt::as<RecruitPartnerItem>(_partnerlist->getChildAt(0));
    if (!row) return nullptr;
    // Adds the button's place in its row to the list's place in the tab, taking the first row to
    // sit at the list's origin. A button at (150, 40) in a list at (20, 60) gives (160, 110).
    return rt::make<rt::Point>(localToGlobal(
        rt::Point(row->buyBtn->x() + _partnerlist->x() - 10, row->buyBtn->y() + _partnerlist->y() + 10)));
}

}  // namespace game::module::inn
