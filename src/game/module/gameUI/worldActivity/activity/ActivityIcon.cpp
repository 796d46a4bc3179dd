/*
 * Drives an icon from two sources: a change of its bound world-game record and the tick of the
 * shared timer. Both work out the time left, put it in the class-wide store and then show, hide or
 * end the icon. start() has to run after construction, as it builds the picture and caption the
 * other methods use. show() decides by the stored time, so the store must be written before it is
 * called.
 */
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/EventLoop.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"

namespace game::module::gameUI::worldActivity::activity {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(ActivityIcon, "game.module.gameUI.worldActivity.activity.ActivityIcon") {
    c.var(u"activity", &ActivityIcon::activity).var(u"titleText", &ActivityIcon::titleText);
}

ActivityIcon::ActivityIcon(Kind kind) : _kind(std::move(kind)) {
    _main = model::MainModelLocator::getInstance()->main;
    setName(_kind.layoutNode);
}

// Kept out of the constructor because listensAtStart, binds and started are virtual: during the
// base constructor the derived class's overrides would not be reached.
void ActivityIcon::start() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), _kind.layoutNode);
    // Comes before addEvent, which dereferences the picture.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    if (listensAtStart()) addEvent();
    if (_main && binds()) _bindings.setter(_main, _kind.property, this, &ActivityIcon::onWorldGameChange);
    started();
}

// Hidden first, so the icon stays out of sight unless the current record passes the gate in
// show().
void ActivityIcon::started() {
    hide();
    readCurrent();
}

void ActivityIcon::readCurrent() { onWorldGameChange(rt::Value(record())); }

void ActivityIcon::addEvent() {
    if (_listening) return;
    _listening = true;
    _listeners.on(*activity, rt::MouseEvent::MOUSE_OUT, this, &ActivityIcon::mouseOutHandler);
    _listeners.on(*activity, rt::MouseEvent::MOUSE_OVER, this, &ActivityIcon::mouseOverHandler);
    _listeners.on(*activity, rt::MouseEvent::CLICK, this, &ActivityIcon::mouseClickHandler);
}

rt::Ref<vo::main::WorldGameVO> ActivityIcon::record() const {
    return _main ? rt::getProperty(rt::Value(_main), _kind.property).as<vo::main::WorldGameVO>() : nullptr;
}

rt::Ref<vo::main::WorldGameVO> ActivityIcon::ownRecord() const {
    auto r = record();
    return r && r->category == _kind.category ? r : nullptr;
}

bool ActivityIcon::inHomeScene() const {
    const std::int32_t scene = _main ? _main->nowScene() : 0;
    return scene == static_cast<std::int32_t>(common::SceneName::MAIN_CITY) ||
           scene == static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR);
}

// Negative once the stop time has passed. With stop_time 1000, gap 0 and serverTime 400000 the
// result is 1000000 - 400000 = 600000 ms, the lowest value countColor still gives as green.
double ActivityIcon::timeLeft(const vo::main::WorldGameVO& r) {
    const auto clock = utils::ServerTimeManager::getInstance();
    return r.stop_time * 1000 - clock->gap - clock->serverTime();
}

rt::String ActivityIcon::countColor(double ms) { return ms >= 600000 ? u"5ce44e" : u"ff1e00"; }

rt::String ActivityIcon::escape(const rt::String& text) {
    return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text);
}

// The call through the member pointer stands inside the try together with getInstance, so an
// exception from either becomes null; callers must test the result.
rt::Ref<utils::HashMap> ActivityIcon::staticTable(rt::Ref<utils::HashMap> (common::StaticData::*table)()) {
    try {
        return (common::StaticData::getInstance().get()->*table)();
    } catch (const std::exception&) {
        return nullptr;
    }
}

rt::String ActivityIcon::firstLine(const vo::main::WorldGameVO& r) const {
    return r.info ? escape(r.info->title) : rt::String::empty();
}

void ActivityIcon::show() {
    const auto r = record();
    // All conditions must hold together. Feature 0 skips the feature test, and a stored time that
    // is still NaN fails the comparison with 0, so an icon without a count stays hidden. The
    // record is read afresh, as show() may be called without a record change.
    const bool holds = (feature() == 0 || model::FeatureModelLocator::getInstance()->isShowFeature(feature())) &&
                       timeLeftValue() > 0 && inHomeScene() && r && r->category == _kind.category &&
                       (!gateMaxTime() || WorldGameActivityManager::getInstance()->checkMaxTime(_kind.category));
    if (!holds) {
        hide();
        return;
    }
    setVisible(true);
}

void ActivityIcon::hide() { setVisible(false); }

void ActivityIcon::onWorldGameChange(const rt::Value& value) {
    const auto r = runningRecord(value);
    if (!r) return;
    WorldGameActivityManager::getInstance()->initIConHandler(activity, r);
    // Stored before show(), whose gate reads this value and not the record's times.
    timeLeftStore() = timeLeft(*r);
    // runningRecord has already turned away zero seconds, so left decides here. The tick is
    // followed in both cases: an icon hidden by its gate goes on counting and still reaches
    // endGame.
    if (r->left_seconds != 0 && r->left > 0)
        show();
    else
        hide();
    followTime();
}

// Works from the property's current record, so a changed stop time counts from the next tick.
// Without a record the tick does nothing; without info it updates the stored time but writes no
// caption. At 1000 ms left the caption is written, at 0 the game ends.
void ActivityIcon::onTimer(rt::TimerEvent&) {
    const auto r = record();
    if (!r) return;
    setLeftTime(timeLeft(*r));
    if (timeLeftValue() > 0) {
        if (!r->info) return;
        writeCount(firstLine(*r), timeLeftValue());
        runningTip(*r);
        return;
    }
    endGame();
}

// Relies on the caller having checked info, as onTimer does.
void ActivityIcon::runningTip(const vo::main::WorldGameVO& record) { setTip(record.info->introduction, true); }

// Does more than test: a refused record also resets the icon, so the caller can simply return on
// null.
rt::Ref<vo::main::WorldGameVO> ActivityIcon::runningRecord(const rt::Value& value) {
    auto r = value.as<vo::main::WorldGameVO>();
    if (r && r->left_seconds != 0 && r->category == _kind.category) return r;
    hide();
    setLeftTime(0);
    releaseTimer();
    return nullptr;
}

void ActivityIcon::followTime() {
    if (timeLeftValue() > 0)
        registerTimer();
    else
        releaseTimer();
}

void ActivityIcon::registerTimer() {
    auto timer = utils::MyTimerManager::getInstance();
    // The question is put to the shared manager by key, so the tick is not added twice when record
    // changes follow one another.
    if (!timer->hasEventListenerByKey(_kind.key))
        _clockKeys.add(_kind.key, rt::TimerEvent::TIMER, this, &ActivityIcon::onTimer);
}

void ActivityIcon::releaseTimer() {
    // Uses the manager if there is one and does not create it merely to release a key.
    auto timer = utils::MyTimerManager::existing();
    if (timer && timer->hasEventListenerByKey(_kind.key))
        _clockKeys.remove(_kind.key, rt::TimerEvent::TIMER, this, &ActivityIcon::onTimer);
}

bool ActivityIcon::timerHeld() const {
    auto timer = utils::MyTimerManager::existing();
    return timer && timer->hasEventListenerByKey(_kind.key);
}

// With the tick released, the finished count cannot call this again on the next second.
void ActivityIcon::endGame() {
    hide();
    releaseTimer();
    utils::SystemManager::getInstance()->closeWorldGameByCategory(_kind.category);
}

// The line is set as markup and must arrive escaped, as firstLine delivers it. A time of 600000 ms
// is written in 5ce44e, 599999 ms in ff1e00.
void ActivityIcon::writeCount(const rt::String& line, double ms) {
    titleText->setHtmlText(line + u"\n" +
                           vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(ms),
                                                           countColor(ms)));
}

void ActivityIcon::setTip(const rt::String& text, bool caption) {
    if (caption) titleText->setToolTip(text);
    utils::ToolTipUtil::getInstance(activity)->setToolTip(text);
}

// With the clock at 20000, a start of 5000 sets the deadline to 25000; at 22500 deadlineLeft gives
// 2500, and after 25000 it turns negative.
void ActivityIcon::startDeadline(double ms) { _deadline = rt::EventLoop::current().now() + ms; }

double ActivityIcon::deadlineLeft() const { return _deadline - rt::EventLoop::current().now(); }

void ActivityIcon::mouseClickHandler(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_TAB, _kind.category);
}

void ActivityIcon::mouseOverHandler(rt::MouseEvent&) { utils::glow::hover(activity, 1); }
void ActivityIcon::mouseOutHandler(rt::MouseEvent&) { utils::glow::hover(activity, 0); }

}  // namespace game::module::gameUI::worldActivity::activity
