/*
 * Keeps the supply panel in step with the model and turns its clicks into requests or other
 * windows. The bindings on dock info, cool-down and role all call review, which redraws everything
 * but the skill lines; onTimer calls it too, after taking one second off. _leftTime is the panel's
 * own running copy of the remaining time: supplyCDChange sets it, and the display, the tip and the
 * load and clear requests use it instead of the model's value. A load goes from onClick through
 * the cool-down check to requestFun, which dispatches the event.
 */
#include "game/module/dock/DockSupplyPanel.h"

#include <cmath>

#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/controls/DockController.h"
#include "game/display/GameTextField.h"
#include "game/events/dock/DockSupplyEvent.h"
#include "game/events/dock/GetDockSupplyEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/DockModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/DockInfoVO.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::dock {

using P = DockSupplyPanel;
RT_DEFINE_CLASS(DockSupplyPanel, "game.module.dock.DockSupplyPanel") {
    c.var(u"canSuppleyText", &P::canSuppleyText)
        .var(u"needMemoyText", &P::needMemoyText)
        .var(u"leftTimesText", &P::leftTimesText)
        .var(u"leverText", &P::leverText)
        .var(u"upSuppleyText", &P::upSuppleyText)
        .var(u"holdText", &P::holdText)
        .var(u"supplyBtn", &P::supplyBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"clearToken", &P::clearToken)
        .var(u"clearCDBtn", &P::clearCDBtn)
        .var(u"cdText", &P::cdText);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

// Null both without a cool-down object and without a supply record in it, so callers have to test
// the result.
rt::Ref<CoolDownSimpleVO> supplyCD() {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    return cd ? cd->supply() : nullptr;
}

// Puts a fresh record in place of a missing one. It does nothing when the cool-down object itself
// is missing, so supplyCD can still be null afterwards.
void ensureSupplyCD() {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (cd && !cd->supply()) cd->supply(rt::make<CoolDownSimpleVO>());
}

// The ordinal of the cool-down's first queue (a record, or a reply's plain object); false
// without one.
bool firstOrdinal(const rt::Ref<CoolDownSimpleVO>& cd, std::uint32_t& ordinal) {
    // The ordinal is written only on success. Callers start it at 0 and must go by the returned
    // flag, not by the number.
    const auto q = cd ? cd->firstQueue() : nullptr;
    if (!q) return false;
    ordinal = q->ordinal;
    return true;
}

// Rounds down, so 12.7 gives 12. The test for finite values turns the NaN that _leftTime starts
// with into 0.
std::int32_t wholeSeconds(double t) { return std::isfinite(t) ? rt::toInt32(rt::Value(std::floor(t))) : 0; }

void shown(const rt::Ref<rt::DisplayObject>& view, bool visible) { view->setVisible(visible); }

}  // namespace

void DockSupplyPanel::showPanel(const rt::Value& value) { open<DockSupplyPanel>(value); }

DockSupplyPanel::DockSupplyPanel(Token)
    : TopCentredPanel(lang(u"200600"), common::WindowName::DOCK_SUPPLY_PANEL, 414, 200, u"singlePanel2") {}

void DockSupplyPanel::onCreated(Token) {
    using ui::Layout;
    // The controller goes in before startup dispatches its first event.
    mvc::control::FrontController::install<controls::DockController>();
    const auto layout = Layout::of(common::Constants::UIC_MAIN_CITY(), u"dock");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    paddingLeft = 10;
    cdText = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"cdText", *this, u"cdText");
    const auto normal = Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style1 = normal.json(u"style1");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    // NaN means not yet known: every comparison with it is false, so review takes the branch
    // without a count-down until supplyCDChange brings a number.
    _leftTime = std::nan("");
    // Both buttons share one handler, which tells them apart by the event's current target.
    _buttonListeners.on(*supplyBtn, rt::MouseEvent::CLICK, this, &DockSupplyPanel::onClick);
    _buttonListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &DockSupplyPanel::onClick);

    // The bindings come after the views, because their handlers end in review, which writes to
    // several text fields without a check.
    const auto& info = model::DockModelLocator::getInstance()->dockInfo;
    _bindings.setter(info, u"supplies", this, &DockSupplyPanel::suppliesChanged);
    _bindings.setter(info, u"coins", this, &DockSupplyPanel::coinsChanged);
    _bindings.setter(model::MainModelLocator::getInstance()->coolDown, u"supply", this, &DockSupplyPanel::supplyCDChange);
    // A reply applies its cool-downs before its role: the fleet's supplies and the load button
    // follow the role too, or the load's own reply would leave them as they were.
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"role", this, &DockSupplyPanel::roleChanged);
    followResize();
}

// Takes what follows the last dot: "game.module.dock.DockSupplyPanel" gives "DockSupplyPanel". A
// name without a dot is used whole.
rt::String DockSupplyPanel::getKey() const {
    const rt::String name = classInfo().name();
    const auto dot = name.lastIndexOf(u".");
    return dot < 0 ? name : name.substring(static_cast<std::size_t>(dot + 1));
}

void DockSupplyPanel::startup() {
    SinglePanel1::startup();
    // Each opening asks for the dock's supply data anew.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::dock::GetDockSupplyEvent>());
    // Cleared before connecting, so that a second startup without a reset between them does not
    // double the handlers.
    _shownListeners.clear();
    if (clearCDBtn) _shownListeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &DockSupplyPanel::click_clearCDBtn);
    if (clearToken) _shownListeners.on(*clearToken, rt::MouseEvent::CLICK, this, &DockSupplyPanel::click_clearToken);
    if (leverText) _shownListeners.on(*leverText, rt::MouseEvent::CLICK, this, &DockSupplyPanel::click_lever);
    if (holdText) _shownListeners.on(*holdText, rt::MouseEvent::CLICK, this, &DockSupplyPanel::click_lever2);
}

void DockSupplyPanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
}

// Any number other than 2 or 3 selects the first style. The number is recorded even when the
// layout has no such style, in which case the text keeps its look.
void DockSupplyPanel::setCdStyle(std::int32_t which) {
    _cdStyle = which;
    const rt::Value& s = which == 3 ? _style3 : which == 2 ? _style2 : _style1;
    if (cdText && !s.isNullish()) cdText->setStyle(s);
}

// Redraws from the model and _leftTime alone, so it can be called at any time and any number of
// times once the views exist. The order inside matters: each text is set before its width is used
// to place what stands to its right.
void DockSupplyPanel::review() {
    // Storing the new record can re-enter this method through supplyCDChange; the inner call finds
    // the record present, so it goes no deeper.
    if (!supplyCD()) ensureSupplyCD();  // its binding redraws once more
    const auto cd = supplyCD();
    const auto& info = model::DockModelLocator::getInstance()->dockInfo;
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    canSuppleyText->setText(rt::numberToString(info->supplies()));
    needMemoyText->setText(rt::numberToString(info->coins()));
    // Without a role both numbers are 0, and since 0 is not below 0 the load button is then
    // disabled.
    const double supplies = role ? role->supplies : 0;
    const double maxSupplies = role ? role->max_supplies : 0;
    upSuppleyText->setText(rt::numberToString(supplies) + u" / " + rt::numberToString(maxSupplies));
    if (supplyBtn) {
        // Loading needs room: 80 of 100 enables the button and clears its tip, 100 of 100 disables
        // it and the tip gives the reason.
        if (supplies < maxSupplies) {
            supplyBtn->setEnabled(true);
            utils::ToolTipUtil::clear(supplyBtn);
        } else {
            supplyBtn->setEnabled(false);
            utils::ToolTipUtil::getInstance(supplyBtn)->setToolTip(lang(u"200603"));
        }
    }
    if (leftTimesText && cd)
        leftTimesText->setText(utils::StringUtil::substitute(
            lang(u"200601"), rt::Value(cd->tokens), rt::Value(cd->token_total),
            rt::Value(utils::GameFormat::getTimeStringByMinute(rt::toInt32(rt::Value(cd->token_resume_secs))))));
    // False for NaN as well as for 0 and below, so an unknown time and an expired one look the
    // same.
    if (_leftTime > 0) {
        if (cdText) {
            cdText->setText(lang(u"200600") + utils::GameFormat::getTimeStringBySecond(wholeSeconds(_leftTime)));
            // Follows the width of the number before it: a field at x 100 with text 24 wide puts
            // the count-down at 100 + 24 + 10 = 134. The clear button is then placed from the
            // count-down in the same way.
            cdText->setX((canSuppleyText ? canSuppleyText->x() + canSuppleyText->textWidth() : 0) + paddingLeft);
            cdText->setVisible(true);
        }
        if (clearCDBtn) {
            clearCDBtn->setX((cdText ? cdText->x() + cdText->textWidth() : 0) + paddingLeft);
            clearCDBtn->setVisible(true);
        }
        clearCDTooltipBind();
        setCdStyle(3);
        // Style 3 is the default while time runs, and style 2 replaces it below the record's
        // bound: with bound_time 600, 600 seconds left keeps style 3 and 599 switches to 2.
        if (cd && _leftTime < cd->bound_time) setCdStyle(2);
    } else {
        shown(cdText, false);
        shown(clearCDBtn, false);
        setCdStyle(2);
    }
}

void DockSupplyPanel::suppliesChanged(const rt::Value&) { review(); }

void DockSupplyPanel::roleChanged(const rt::Value&) { review(); }

// The skill lines are written here and not in review, so the redraw on every tick leaves them
// alone. A null skill empties its line.
void DockSupplyPanel::coinsChanged(const rt::Value&) {
    review();
    const auto& info = model::DockModelLocator::getInstance()->dockInfo;
    const auto line = [](const rt::Ref<display::GameTextField>& text, const rt::Ref<vo::skills::SkillVO>& skill) {
        if (!text) return;
        text->setHtmlText(skill ? utils::StringUtil::substitute(lang(u"200602"), rt::Value(skill->title), rt::Value(skill->level))
                                : rt::String::empty());
    };
    line(leverText, info->skill1());
    line(holdText, info->skill2());
}

// Starts, restarts or ends the count-down. If the listener is already there only the time is
// replaced: with 45 seconds left, a record of 300 makes the same listener go on from 300. A null
// record or one without time left stops the timer and sets 0.
void DockSupplyPanel::supplyCDChange(const rt::Value& value) {
    auto cd = value.as<CoolDownSimpleVO>();
    if (cd && cd->left_time > 0) {
        auto timers = utils::MyTimerManager::getInstance();
        if (!timers->hasEventListenerByKey(getKey())) {
            // The key is kept so that stopTimer can remove exactly what was added; an empty key
            // means this panel has nothing registered.
            _timerKey = getKey();
            _clockKeys.add(_timerKey, rt::TimerEvent::TIMER, this, &DockSupplyPanel::onTimer);
        }
        _leftTime = cd->left_time;
    } else {
        stopTimer();
        _leftTime = 0;
    }
    review();
}

// May be called when nothing runs: an empty key returns at once, and the manager is checked for
// null and for the key before the removal. The key is emptied in either case, so the next
// cool-down registers afresh.
void DockSupplyPanel::stopTimer() {
    if (_timerKey.isEmpty()) return;
    if (auto timers = utils::MyTimerManager::existing())
        if (timers->hasEventListenerByKey(_timerKey))
            _clockKeys.remove(_timerKey, rt::TimerEvent::TIMER, this, &DockSupplyPanel::onTimer);
    _timerKey = rt::String::empty();
}

// From 3 seconds, two ticks show 2 and 1 and the third hides the count-down through review. The
// listener is not removed here; that is left to supplyCDChange.
void DockSupplyPanel::onTimer(rt::TimerEvent&) {
    _leftTime -= 1;
    review();
}

void DockSupplyPanel::onClick(rt::MouseEvent& e) {
    if (supplyBtn && e.currentTarget() == supplyBtn.get()) {
        // Gives the check a record to work with; a fresh one may still lack a queue, which is why
        // the ordinal is tested next.
        ensureSupplyCD();
        const auto cd = supplyCD();
        std::uint32_t ordinal = 0;
        if (!firstOrdinal(cd, ordinal)) {
            utils::Log::print(this, u"the supply cool-down has no queue: nothing loaded");
            return;
        }
        // Nothing is sent from here: the check decides whether and when to call requestFun. The
        // callback is bound weakly, so that waiting for it does not keep the panel alive.
        common::CDRequestManager::getInstance()->checkCDDO(lang(u"200600"), cd, wholeSeconds(_leftTime),
                                                            CoolDownSimpleVO::SUPPLY_TYPE, ordinal,
                                                            rt::weakly(this, &DockSupplyPanel::requestFun), true);
    } else if (cancelBtn && e.currentTarget() == cancelBtn.get()) {
        click_closeBtn();
    }
}

// The flag comes from the cool-down check and travels unchanged in the event.
void DockSupplyPanel::requestFun(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::dock::DockSupplyEvent>(autoCD));
}

// The first skill link leads to the navigation tab and click_lever2 to the commander tab. Both
// close this panel first and pass the same skill that coinsChanged wrote into the link.
void DockSupplyPanel::click_lever(rt::MouseEvent&) {
    click_closeBtn();
    skills::showSkills(common::WindowName::SKILLS_NAVIGATION_TAB, model::DockModelLocator::getInstance()->dockInfo->skill1());
}

void DockSupplyPanel::click_lever2(rt::MouseEvent&) {
    click_closeBtn();
    skills::showSkills(common::WindowName::SKILLS_COMMANDER_TAB, model::DockModelLocator::getInstance()->dockInfo->skill2());
}

// Needs no queue ordinal, unlike the load and the clearing, so it also works while the record has
// no queue.
void DockSupplyPanel::click_clearToken(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(rt::make<events::role::PurchaseTokenEvent>(lang(u"200600"), u"supply", supplyCD(), 1));
}

// review calls this on each redraw with time left, because the tip is built from the seconds
// remaining at that moment and would otherwise go stale.
void DockSupplyPanel::clearCDTooltipBind() {
    utils::ToolTipUtil::getInstance(clearCDBtn)
        ->setToolTip(model::MainModelLocator::getInstance()->getClearCDTip(lang(u"200600"), supplyCD(), wholeSeconds(_leftTime), u""));
}

void DockSupplyPanel::click_clearCDBtn(rt::MouseEvent&) {
    // The purchase is for one particular queue, so without an ordinal the click ends here with a
    // log line.
    const auto cd = supplyCD();
    std::uint32_t ordinal = 0;
    if (!firstOrdinal(cd, ordinal)) {
        utils::Log::print(this, u"the supply cool-down has no queue: nothing cleared");
        return;
    }
    // Passes the panel's own remaining seconds, rounded down, so the purchase starts from the time
    // the player sees.
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"200600"), cd, wholeSeconds(_leftTime), u"supply", ordinal),
                                  {}, false, false);
}

}  // namespace game::module::dock
