/*
 * Shows one ship's enhancement run and keeps it moving on the client between server answers. data
 * takes in a state, finds the tab through the parent chain and starts the shared timer; each tick
 * then passes through upgradeTimer to upgradeReview, which advances exp, redraws the tab's text
 * and bar, and stops the count when the run or the level is done. A finished count may lead to a
 * GetEnhanceInfoEvent, at once or after a delay. The rapid cool-down runs beside this: rapidTime
 * comes from data or the upgradeCDUpdate event, and rapidReview draws it. The panel must already
 * sit inside the tab when data is called, or no ship is found and no count starts.
 */
#include "game/module/fleet/enhance/AdvanceEnhance.h"

#include <cmath>
#include <exception>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/enhance/EnhanceRapidEvent.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyJson.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceRapidVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Timing.h"
#include "rt/TimerEvent.h"

namespace game::module::fleet::enhance {

using P = AdvanceEnhance;
RT_DEFINE_CLASS(AdvanceEnhance, "game.module.fleet.enhance.AdvanceEnhance") {
    c.var(u"cancelEnhanceBtn", &P::cancelEnhanceBtn)
        .var(u"transformBtn", &P::transformBtn)
        .var(u"enhanceBtn", &P::enhanceBtn)
        .var(u"clearCDBtn", &P::clearCDBtn)
        .var(u"enhanceTimeText", &P::enhanceTimeText)
        .var(u"infoText", &P::infoText)
        .var(u"efficiencyText", &P::efficiencyText)
        .var(u"infoTimeText", &P::infoTimeText)
        .var(u"skillText", &P::skillText)
        .var(u"skillText2", &P::skillText2)
        .var(u"militaryText", &P::militaryText)
        .var(u"coinImg", &P::coinImg)
        .var(u"militaryIcon", &P::militaryIcon);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {
void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }
void setText(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setText(s); }
// Gives null for empty or unreadable text, so callers must test the result before they use it as a
// style or an object.
rt::Value decodeStyle(const rt::String& text) {
    if (text.isEmpty()) return rt::null;
    try {
        return utils::MyJson::parse(text, true);
    } catch (const std::exception&) {
        return rt::null;  // an unreadable style leaves the text as it is
    }
}
utils::MyTimerManager& timers() { return *utils::MyTimerManager::getInstance(); }
}  // namespace

// The layout has to be built first: the listeners, tooltips and showPart calls below all use the
// parts it creates.
AdvanceEnhance::AdvanceEnhance() {
    setName(u"advanceEnhance");
    ui::Layout::of(common::Constants::UIC_FLEET(), u"enhance/tableTip")
        .build(*this, *this,
               {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button, ui::Layout::Kind::StaticText,
                ui::Layout::Kind::Text});
    _coolDown = model::MainModelLocator::getInstance()->coolDown;
    const auto cdList = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList");
    const rt::Value padding = decodeStyle(cdList.entry(u"enhance").property());
    // When the entry does not decode to an object, paddingLeft keeps its initial 0.
    if (auto o = padding.as<rt::DynObject>()) paddingLeft = rt::toInt32(o->get(u"paddingLeft"));
    _style2 = decodeStyle(cdList.entry(u"normal").key(u"style2"));
    _style3 = decodeStyle(cdList.entry(u"normal").key(u"style3"));

    // The handler needs the event's payload, so an event of another type under this name is
    // ignored.
    _listeners.add(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), u"upgradeCDUpdate", this,
                   u"upgradeCDUpdate", [this](rt::Event& e) {
                       if (auto* m = dynamic_cast<mvc::control::MvcEvent*>(&e)) onUpgradeCDUpdate(*m);
                   });
    _listeners.on(*transformBtn, rt::MouseEvent::CLICK, this, &P::transformHandler);
    _listeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &P::click_clearCDBtn);
    _listeners.on(*skillText, rt::MouseEvent::CLICK, this, &P::skillClickHandler);
    _listeners.on(*skillText2, rt::MouseEvent::CLICK, this, &P::skillClickHandler2);
    utils::ToolTipUtil::getInstance(transformBtn)->setToolTip(lang(u"420120"));
    utils::ToolTipUtil::getInstance(militaryIcon)->setToolTip(lang(u"201112"));
    utils::ToolTipUtil::getInstance(coinImg)->setToolTip(lang(u"420130"));
    // The button and the cool-down text stay hidden until rapidReview finds a time of at least 1
    // second.
    showPart(clearCDBtn, false);
    showPart(infoTimeText, false);
}

// Gives 0 while no role is loaded; a ship of any level from 0 up then counts as having reached the
// role's level.
std::int32_t AdvanceEnhance::roleLevel() const {
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    return role ? static_cast<std::int32_t>(role->level) : 0;
}

// Both conditions must hold. With a role of level 40, a ship of level 40 holding 500 of 500
// experience is at the limit, while a ship of level 39 with the same experience is not, because it
// can still rise. Without a ship the answer is false.
bool AdvanceEnhance::atLimit() const {
    return currentShip && currentShip->experience >= currentShip->upgrade_exp &&
           static_cast<std::int32_t>(currentShip->level) >= roleLevel();
}

// exists() is tested first, so merely asking does not go on to fetch the timer manager when there
// is none.
bool AdvanceEnhance::counting() const {
    return utils::MyTimerManager::exists() && timers().hasEventListenerByKey(getupgradeKey());
}

// The key, event type and method must match those given to add in data, or the registration would
// not be found.
void AdvanceEnhance::removeTimer() {
    _clockKeys.remove(getupgradeKey(), rt::TimerEvent::TIMER, this, &P::upgradeTimer);
}

void AdvanceEnhance::clearTimer() {
    if (counting()) removeTimer();
}

// A null value leaves the whole panel as it was. The ship is looked up before the count is
// started, since that decision depends on currentShip and atLimit.
void AdvanceEnhance::data(const rt::Ref<vo::fleet::EnhanceVO>& value) {
    if (!value) return;
    upgradeTime = static_cast<std::int32_t>(value->time_left);
    setText(efficiencyText, value->efficiencyString());
    const auto& rapid = value->rapid;
    _hasRapid = rapid != nullptr;
    showPart(transformBtn, _hasRapid);
    showPart(infoText, _hasRapid);
    showPart(militaryIcon, _hasRapid);
    showPart(militaryText, _hasRapid);
    if (rapid) {
        infoText->setHtmlText(utils::StringUtil::substitute(
            lang(u"1400304"), rt::Value(utils::GameFormat::getMyriadNumber2(rapid->addition_exp))));
        militaryText->setHtmlText(utils::GameFormat::getMyriadNumber2(rapid->military));
        militaryText->setToolTip(
            vo::common::ResourceResultVO::getValueTip(vo::common::ResourceResultVO::MILITARY, rapid->military));
        // The icon and the price follow the measured text, so infoText must be filled first. With
        // the text at x 10 and 100 wide, the icon goes to 113; if the icon is 20 wide, the price
        // goes to 133.
        militaryIcon->setX(infoText->x() + infoText->width() + 3);
        militaryText->setX(militaryIcon->x() + militaryIcon->width());
        rapidTime = static_cast<std::int32_t>(rapid->need_time);
    } else {
        rapidTime = 0;
    }
    // The tab is held weakly, so the panel does not keep it alive. Without a parent or a matching
    // tab, currentShip becomes null and the timer is not started.
    auto tab = rt::as<EnhanceTab>(parent() ? rt::Ref<rt::DisplayObjectContainer>(parent()->parent()) : nullptr);
    _enhance = rt::Weak<EnhanceTab>(tab);
    currentShip = tab ? tab->selectShip : nullptr;
    if (currentShip) {
        showPart(coinImg, currentShip->level > 50);
        // The experience fields are running totals and prev_exp is where the current level begins.
        // With experience 1200, prev_exp 1000 and upgrade_exp 1500 the tab shows "200 / 500"; a
        // ship above the role's level shows only "200".
        const double gained = currentShip->experience - currentShip->prev_exp;
        if (static_cast<std::int32_t>(currentShip->level) > roleLevel())
            tab->enhanceText->setText(rt::numberToString(gained));
        else
            tab->enhanceText->setText(rt::numberToString(gained) + u" / " +
                                      rt::numberToString(currentShip->upgrade_exp - currentShip->prev_exp));
    }
    setText(enhanceTimeText, utils::GameFormat::getTimeStringBySecond(upgradeTime));
    // The client's own estimate is dropped here in favour of the value the ship holds.
    if (tab && tab->selectShip) exp = tab->selectShip->experience;
    // counting() prevents a second registration when new data arrives during a run; the running
    // count simply goes on with the new upgradeTime and exp.
    if (value->time_left != 0 && currentShip && !atLimit() && !counting())
        _clockKeys.add(getupgradeKey(), rt::TimerEvent::TIMER, this, &P::upgradeTimer);
    rapidReview();
}

void AdvanceEnhance::upgradeTimer(rt::TimerEvent&) {
    upgradeTime -= 1;
    upgradeReview();
}

// Without a current ship, a selected ship or a run on the ship nothing is drawn, though
// upgradeTimer has already taken its second off.
void AdvanceEnhance::upgradeReview() {
    const auto& selected = model::MainModelLocator::getInstance()->main->selectShip();
    if (!currentShip || !selected || !currentShip->shipEnhance) return;
    const auto tab = _enhance.lock();
    if (upgradeTime < 1) {
        removeTimer();
        setText(enhanceTimeText, u"");
        // The refresh is scheduled only if the ship is still the selected one; for another ship
        // the count just ends.
        if (currentShip->role_ship_id == selected->role_ship_id) scheduleRefresh();
        return;
    }
    const std::int32_t level = roleLevel();
    try {
        setText(enhanceTimeText, utils::GameFormat::getTimeStringBySecond(upgradeTime));
        exp += currentShip->shipEnhance->expPreSecond();
        const double needed = currentShip->upgrade_exp - currentShip->prev_exp;
        // At exactly the role's level the estimate may not pass the level's end: with upgrade_exp
        // 1500, an exp of 1498 plus 5 gives 1503 and is set back to 1500.
        if (static_cast<std::int32_t>(currentShip->level) == level && currentShip->upgrade_exp <= exp)
            exp = tab && tab->selectShip ? tab->selectShip->upgrade_exp : currentShip->upgrade_exp;
        if (tab) {
            if (static_cast<std::int32_t>(currentShip->level) > level)
                tab->enhanceText->setText(rt::numberToString(currentShip->experience - currentShip->prev_exp));
            else
                tab->enhanceText->setText(rt::numberToString(std::floor(exp - currentShip->prev_exp)) + u" / " +
                                          rt::numberToString(needed));
        }
        // An empty span or a count gone wrong shows frame 1 (never a division by zero).
        if (tab && tab->progressbar)
            tab->progressbar->gotoAndStop(rt::Value(EnhanceTab::progressFrame(exp - currentShip->prev_exp, needed)));
    } catch (const std::exception&) {
        if (tab && tab->progressbar) tab->progressbar->gotoAndStop(rt::Value(1));
    }
    // This stands outside the try, so a level that is full still ends the count when drawing
    // failed. While exp is not a number the comparison is false and nothing happens.
    if (currentShip->upgrade_exp <= exp) {
        if (static_cast<std::int32_t>(currentShip->level) >= level) {
            upgradeTime = 0;
            setText(enhanceTimeText, u"");
            removeTimer();
        } else {
            // The timer goes before the request is sent: otherwise each further tick would ask
            // again, and data would find counting() true when the answer arrives.
            removeTimer();
            // Zero values pass the test above as well (0 <= 0), so a ship without usable
            // experience figures gets the delayed refresh, not an immediate request.
            if (exp != 0 && currentShip->upgrade_exp != 0) {
                mvc::control::MvcEventDispatcher::dispatchEvent(
                    common::Constants::MN_FLEET,
                    rt::make<events::fleet::enhance::GetEnhanceInfoEvent>(currentShip->role_ship_id));
            } else {
                upgradeTime = 0;
                scheduleRefresh();
            }
        }
    }
}

// Cancelling first keeps at most one refresh pending. The callback holds the panel weakly and does
// nothing if the panel is gone by then.
void AdvanceEnhance::scheduleRefresh() {
    cancelRefresh();
    rt::Weak<AdvanceEnhance> weak(this);
    clearTimeOutId = rt::setTimeout(
        [weak] {
            if (auto panel = weak.lock()) panel->upgradeShipHandler();
        },
        REFRESH_DELAY_MS);
}

// An id of 0 means that nothing is pending; refreshPending relies on this.
void AdvanceEnhance::cancelRefresh() {
    if (clearTimeOutId) rt::clearTimeout(clearTimeOutId);
    clearTimeOutId = 0;
}

// The fired timeout's id is cleared first so that it no longer counts as pending. The request
// names the ship current at this moment, which may differ from the one shown when the delay began.
void AdvanceEnhance::upgradeShipHandler() {
    clearTimeOutId = 0;
    if (!currentShip) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_FLEET, rt::make<events::fleet::enhance::GetEnhanceInfoEvent>(currentShip->role_ship_id));
}

// Draws the cool-down from _hasRapid and rapidTime, so both must be set before the call. Without
// an offer, or below 1 second, text and button are hidden together.
void AdvanceEnhance::rapidReview() {
    if (!_hasRapid || rapidTime < 1) {
        infoTimeText->setText(u"");
        infoTimeText->setVisible(false);
        showPart(clearCDBtn, false);
        return;
    }
    const rt::String text = lang(u"1400308") + utils::GameFormat::getTimeStringBySecond(rapidTime);
    infoTimeText->setText(text);
    // The button sits behind the measured text, so the text must be set before this. With the text
    // at x 20, a textWidth of 120 and paddingLeft 8, the button goes to 148.
    clearCDBtn->setX(infoTimeText->x() + infoTimeText->textWidth() + paddingLeft);
    clearCDBtn->setY(infoTimeText->y() + 4);
    infoTimeText->setVisible(true);
    showPart(clearCDBtn, true);
    clearCDTooltipBind();
    // Without an upgrade cool-down record there is no bound: the style of a time past it.
    const auto& upgrade = _coolDown->upgrade();
    // The bound itself is excluded: with bound_time 600, a rapidTime of 599 takes the second style
    // and 600 the third.
    if (upgrade && rapidTime < static_cast<std::int32_t>(upgrade->bound_time)) {
        if (!_style2.isNullish()) infoTimeText->setStyle(_style2);
        infoTimeText->setHtmlText(text);
        usingStyle2 = true;
    } else {
        if (!_style3.isNullish()) infoTimeText->setStyle(_style3);
        usingStyle2 = false;
    }
}

// This class does not count rapidTime down itself; the value changes here and in data. A payload
// that is not a finite number becomes 0, which hides the cool-down.
void AdvanceEnhance::onUpgradeCDUpdate(mvc::control::MvcEvent& e) {
    const double seconds = rt::toNumber(e.data);
    rapidTime = std::isfinite(seconds) ? rt::toInt32(seconds) : 0;
    rapidReview();
}

// The tip is built by a function that reads rapidTime and the cool-down record when it is called,
// not when it is bound. The weak reference yields an empty tip once the panel is gone.
void AdvanceEnhance::clearCDTooltipBind() {
    rt::Weak<AdvanceEnhance> weak(this);
    utils::ToolTipUtil::bind(clearCDBtn, u"", [weak]() -> rt::String {
        auto panel = weak.lock();
        if (!panel) return u"";
        return model::MainModelLocator::getInstance()->getClearCDTip(lang(u"1400302"), panel->_coolDown->upgrade(),
                                                                      panel->rapidTime, u"");
    });
}

// Takes the ordinal of the first queue only, which may be a typed record or a plain object. A
// missing record, an empty queue list, or a negative or non-finite number gives 0; a plain ordinal
// of "3" gives 3.
std::uint32_t AdvanceEnhance::upgradeOrdinal() const {
    const auto& upgrade = _coolDown->upgrade();
    if (!upgrade || !upgrade->queues || upgrade->queues->length() == 0) return 0;
    const rt::Value first = upgrade->queues->get(0);
    if (auto q = first.as<vo::main::CoolDownQueuesVO>()) return q->ordinal;
    if (auto o = first.as<rt::DynObject>()) {
        const double n = rt::toNumber(o->get(u"ordinal"));
        return std::isfinite(n) && n >= 0 ? rt::toUint32(n) : 0;
    }
    return 0;
}

// An empty record is stored when there is none, so the check below has one to work with. The
// request is sent only from the callback, which also brings the autoCD choice.
void AdvanceEnhance::transformHandler(rt::MouseEvent&) {
    if (!_coolDown->upgrade()) _coolDown->upgrade(rt::make<CoolDownSimpleVO>());
    rt::Weak<AdvanceEnhance> weak(this);
    common::CDRequestManager::getInstance()->checkCDDO(
        lang(u"420011"), _coolDown->upgrade(), rapidTime, CoolDownSimpleVO::UPGRADE_TYPE, upgradeOrdinal(),
        [weak](bool autoCD) {
            if (auto panel = weak.lock()) panel->request(autoCD);
        });
}

// Ship and limit are tested here, after the cool-down check, because both may have changed before
// the callback came. At the limit the player gets a message and no request is sent.
void AdvanceEnhance::request(bool autoCD) {
    if (!currentShip) return;
    if (atLimit()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"1400303")), u"");
        return;
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_FLEET,
        rt::make<events::fleet::enhance::EnhanceRapidEvent>(currentShip->role_ship_id, autoCD));
}

// Hands the panel the same record, time, type and ordinal that transformHandler gives to its
// check, so both act on the same queue.
void AdvanceEnhance::click_clearCDBtn(rt::MouseEvent&) {
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"1400302"), _coolDown->upgrade(), rapidTime,
                                                                          CoolDownSimpleVO::UPGRADE_TYPE, upgradeOrdinal()),
                                  {}, false, false);
}

void AdvanceEnhance::setSkill() {
    const auto& fleet = *model::FleetModelLocator::getInstance();
    if (!fleet.skillVO || !fleet.skillVO2) return;
    // The skill's title comes from the server: it goes into the link's markup escaped.
    auto link = [](const rt::Ref<vo::skills::SkillVO>& s) {
        const rt::String title = com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s->title);
        return com::norrik::utils::MyString::getEventHtmlString(utils::StringUtil::substitute(
            lang(u"1400348"), rt::Value(title), rt::Value(rt::numberToString(s->level))));
    };
    skillText->setHtmlText(link(fleet.skillVO));
    skillText2->setHtmlText(link(fleet.skillVO2));
}

// The skill is read from the model at the click, so the link opens the one held now, even if
// setSkill drew an earlier one. Without a skill the click does nothing.
void AdvanceEnhance::skillClickHandler(rt::MouseEvent&) {
    if (auto s = model::FleetModelLocator::getInstance()->skillVO) skills::showSkills(u"navigationTab", s);
}

void AdvanceEnhance::skillClickHandler2(rt::MouseEvent&) {
    if (auto s = model::FleetModelLocator::getInstance()->skillVO2) skills::showSkills(u"navigationTab", s);
}

}  // namespace game::module::fleet::enhance
