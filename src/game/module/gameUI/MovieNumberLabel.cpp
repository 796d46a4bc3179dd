/*
 * Draws one or two numbers as HTML and animates their changes from a single shared timer. Each
 * number has a shown value, a pending value and a count of ticks left; setValue stores the pending
 * value and sets the count, timerHandler runs the counts down and moves pending to shown, and
 * showLabel redraws from these fields.
 */
#include "game/module/gameUI/MovieNumberLabel.h"

#include "game/display/GameTextField.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(MovieNumberLabel, "game.module.gameUI.MovieNumberLabel") {
    c.var(u"upColor", &MovieNumberLabel::upColor)
        .var(u"tips1", &MovieNumberLabel::tips1)
        .var(u"downColor", &MovieNumberLabel::downColor)
        .var(u"tips2", &MovieNumberLabel::tips2)
        .setter(u"text", &MovieNumberLabel::text)
        .setter(u"htmlText", &MovieNumberLabel::htmlText)
        .setter(u"size", &MovieNumberLabel::size)
        .setter(u"stroke", &MovieNumberLabel::stroke)
        .setter(u"color", &MovieNumberLabel::color)
        .setter(u"value1", &MovieNumberLabel::value1)
        .setter(u"value2", &MovieNumberLabel::value2)
        .constructible();
}

namespace {

// One value as the label writes it: bare, or in its colour.
rt::String shown(std::int32_t value, const rt::String& colour) {
    const rt::String number = rt::numberToString(value);
    // Null stands for no colour, so the number keeps the label's own; an upColor or downColor
    // never set has the same effect.
    if (colour.isNull()) return number;
    return u"<font color='" + colour + u"'>" + number + u"</font>";
}

}  // namespace

MovieNumberLabel::MovieNumberLabel() {
    _label = rt::make<display::GameTextField>(0, false, false, u"left");
    _label->setName(u"label");
    addChild(_label);
    _timer = rt::make<rt::Timer>(100, 0);
    _listeners.on(*_timer, rt::TimerEvent::TIMER, this, &MovieNumberLabel::timerHandler);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &MovieNumberLabel::removedFromStage);
}

void MovieNumberLabel::text(const rt::String& value) { _label->setText(value); }
void MovieNumberLabel::htmlText(const rt::String& value) { _label->setHtmlText(value); }
void MovieNumberLabel::size(std::int32_t value) { _label->setSize(value); }
void MovieNumberLabel::stroke(std::uint32_t value) { _label->setStroke(value); }
void MovieNumberLabel::color(std::uint32_t value) { _label->setColor(value); }

void MovieNumberLabel::value1(std::int32_t v) { setValue(v, _newValue1, _isInitValue1, _value1, _count1); }

void MovieNumberLabel::value2(std::int32_t v) { setValue(v, _newValue2, _isInitValue2, _value2, _count2); }

// The references select one number's fields, so both numbers follow the same rules. The pending
// value is stored first because showLabel reads it, even when nothing blinks.
void MovieNumberLabel::setValue(std::int32_t v, std::int32_t& newValue, bool& isInit, std::int32_t& value,
                                std::int32_t& count) {
    newValue = v;
    if (isInit) {
        isInit = false;
        value = v;
        showLabel();
    } else if (v == value) {
        showLabel();
    } else {
        // A change during a running blink starts this value's ten ticks again.
        count = 10;
        // A timer already running for the other number is left alone: with 4 ticks left there and
        // 10 here, it runs on until both counts are 0.
        if (!_timer->running()) _timer->start();
    }
}

void MovieNumberLabel::timerHandler(rt::TimerEvent&) {
    if (_count1 > 0) --_count1;
    if (_count2 > 0) --_count2;
    // After value1 goes from 100 to 90, nine ticks still show 100 and the tenth brings the count
    // to 0 and shows 90. A number at rest is also set to its pending value on each tick, which
    // replaces what showColor wrote.
    if (_count1 == 0) _value1 = _newValue1;
    if (_count2 == 0) _value2 = _newValue2;
    showLabel();
    if (_count1 == 0 && _count2 == 0) _timer->reset();
}

void MovieNumberLabel::showLabel() {
    rt::String colour1;
    rt::String colour2;
    if (_timer->currentCount() % 2 == 1) {
        if (_count1 > 0) colour1 = _value1 < _newValue1 ? upColor : downColor;
        if (_count2 > 0) colour2 = _value2 < _newValue2 ? upColor : downColor;
    }
    rt::String markup = tips1 + shown(_value1, colour1);
    // The pending value decides, not the shown one: a change from 5 to 0 drops tips2 and the
    // second number at the next redraw, without a blink.
    if (_newValue2 > 0) markup += tips2 + shown(_value2, colour2);
    _label->setHtmlText(markup);
}

// The colour spans both numbers and tips2 but not tips1. Whether b appears depends on the last
// value given to value2, not on b itself.
void MovieNumberLabel::showColor(std::int32_t a, std::int32_t b, const rt::String& colorText) {
    _value1 = a;
    _value2 = b;
    rt::String markup = tips1 + u"<font color='" + colorText + u"'>" + rt::numberToString(_value1);
    if (_newValue2 > 0) markup += tips2 + rt::numberToString(_value2);
    markup += u"</font>";
    _label->setHtmlText(markup);
}

void MovieNumberLabel::removedFromStage(rt::Event& e) {
    if (e.target() != this || !_timer->running()) return;
    // Off the stage nothing blinks: the pending values show at once.
    _timer->reset();
    // Counts left above 0 would carry the old blink into the next start of the timer.
    _count1 = _count2 = 0;
    _value1 = _newValue1;
    _value2 = _newValue2;
    showLabel();
}

}  // namespace game::module::gameUI
