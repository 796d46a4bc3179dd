/*
 * Types a parsed HTML text into the field on timer ticks: each tick shows the slice up to
 * _curIndex, then advances it. The tick that finds _curIndex past the end and a click on the stage
 * both finish through toEnd, which shows the whole text, stops the timer and announces the end.
 * The click listener is added in start, and clickStage_ remembers weakly which stage holds it, so
 * that it can be taken off later.
 */
#include "game/utils/MoveHtmlText.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/utils/MixHtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace game::utils {

RT_DEFINE_CLASS(MoveHtmlText, "game.utils.MoveHtmlText") {
    c.accessor(u"delay", &MoveHtmlText::delay, &MoveHtmlText::setDelay)
        .constructible();
}

MoveHtmlText::MoveHtmlText(const rt::String& htmlStr) {
    _timer = rt::make<rt::Timer>(_delay, 0);
    _timerListeners.on(*_timer, rt::TimerEvent::TIMER, this, &MoveHtmlText::onTimer);
    _timer->reset();
    // An empty htmlStr leaves _html null, whereas setText builds a parsed text even from an empty
    // string.
    if (!htmlStr.isEmpty()) _html = std::make_shared<MixHtmlText>(htmlStr);
}

MoveHtmlText::~MoveHtmlText() {
    removeStageClick();
    _timerListeners.clear();
    _timer->stop();
}

void MoveHtmlText::setText(const rt::String& value) {
    stop();
    _html = std::make_shared<MixHtmlText>(value);
}

void MoveHtmlText::start() {
    if (_timer->running()) return;
    _timer->start();
    rt::Ref<rt::Stage> stage = game::common::Common::ui()->stage();
    // clickStage_ can name just one stage, so a listener left on a different one is removed before
    // the new stage replaces it.
    if (auto old = clickStage_.lock(); old && old != stage.shared()) removeStageClick();
    stage->on(rt::MouseEvent::CLICK, this, &MoveHtmlText::onStageClick);
    clickStage_ = stage.shared();
}

void MoveHtmlText::stop() {
    if (_timer->running()) _timer->reset();
    _curIndex = 0;
    setHtmlText(u"");
    removeStageClick();
}

void MoveHtmlText::pause() {
    if (_timer->running()) _timer->stop();
}

void MoveHtmlText::resume() {
    if (!_timer->running()) _timer->start();
}

void MoveHtmlText::setDelay(std::uint32_t value) {
    _delay = value;
    _timer->setDelay(value);
}

void MoveHtmlText::onTimer(rt::TimerEvent&) {
    if (!_html) rt::throwNullReference();
    const std::int32_t n = _html->visibleLength();
    // With n = 2, successive ticks show 0, 1 and 2 characters; the next finds _curIndex at 3 and
    // takes the else branch.
    if (_curIndex <= n) {
        setHtmlText(_html->slice(0, _curIndex));
        ++_curIndex;
    } else {
        _curIndex = n;
        setHtmlText(_html->slice(0, n));
        toEnd();
    }
}

void MoveHtmlText::onStageClick(rt::MouseEvent&) { toEnd(); }

void MoveHtmlText::toEnd() {
    if (!_html) rt::throwNullReference();
    setHtmlText(_html->slice(0, _html->visibleLength()));
    _timer->stop();
    dispatchEvent(rt::make<rt::Event>(TEXTMOVEOVER));
    removeStageClick();
}

void MoveHtmlText::removeStageClick() {
    if (auto stage = clickStage_.lock()) stage->off(rt::MouseEvent::CLICK, this, &MoveHtmlText::onStageClick);
    clickStage_.reset();
}

}  // namespace game::utils
