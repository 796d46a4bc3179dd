#pragma once
// A HUD label of one number, or of two numbers joined by tips2 ("5/8"), that marks a change of
// either number: the old value blinks for one second (ten 100 ms ticks, in upColor on a rise
// and downColor on a fall on the odd ticks, in the label's colour on the even ones), then the
// new value shows. The first value a number gets shows at once; a second value of 0 or below
// is not shown, and neither is tips2.
//
//   auto label = rt::make<MovieNumberLabel>();
//   label->upColor = u"#00FF00";  label->downColor = u"#FF0000";
//   label->tips1 = u"Sailors ";
//   label->value1(100);  label->value2(120);      // "Sailors 100/120"
//   label->value1(90);                            // 100 blinks red, then "Sailors 90/120"
//
// The colours are the caller's texts as a font tag takes them; nothing sets defaults. The blink
// timer stops when the last blink ends, when the label leaves the stage (every pending value
// then shows at once) and when the label goes away.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class MovieNumberLabel : public rt::Sprite {
    RT_CLASS(MovieNumberLabel, rt::Sprite)
public:
    MovieNumberLabel();

    rt::String upColor;
    rt::String tips1 = u"";
    rt::String downColor;
    rt::String tips2 = u"/";

    // Passed straight to the label.
    void text(const rt::String& value);
    void htmlText(const rt::String& value);
    void size(std::int32_t value);
    void stroke(std::uint32_t value);
    void color(std::uint32_t value);

    void value1(std::int32_t v);
    void value2(std::int32_t v);
    // Both values at once in one colour, without blinking (the pending values and the blink
    // counts stay as they are).
    void showColor(std::int32_t a, std::int32_t b, const rt::String& colorText);

    const rt::Ref<display::GameTextField>& label() const { return _label; }
    const rt::Ref<rt::Timer>& timer() const { return _timer; }

private:
    // One value's fields: shown at once the first time, redrawn when unchanged, else blinking.
    void setValue(std::int32_t v, std::int32_t& newValue, bool& isInit, std::int32_t& value, std::int32_t& count);
    void timerHandler(rt::TimerEvent& e);
    void showLabel();
    void removedFromStage(rt::Event& e);

    std::int32_t _value2 = 0;
    rt::Ref<rt::Timer> _timer;
    bool _isInitValue2 = true;
    std::int32_t _count2 = 0;
    std::int32_t _count1 = 0;
    std::int32_t _newValue2 = 0;
    std::int32_t _newValue1 = 0;
    rt::Ref<display::GameTextField> _label;
    bool _isInitValue1 = true;
    std::int32_t _value1 = 0;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI
