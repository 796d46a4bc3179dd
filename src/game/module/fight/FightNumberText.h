#pragma once
// A signed number over a battle ship (sailors lost or gained), drawn from digit images: one glyph
// clip per character in a row around the view's origin, the sign first. Values below 1 take the
// red glyphs (the game UI layout's `redDigit` view), others the green ones (`GreenDigit`). A glyph
// shows frame d for the digit d (1 to 9), 10 for 0 and 11 for the sign.
//
//   auto n = rt::make<FightNumberText>();
//   n->show(-150);        // the sign, 1, 5, 0 in red, centred on x 0
//
// The caller moves, fades and removes it; it is drawn once.
#include <cstdint>

#include "rt/MovieClip.h"

namespace game::module::fight {

class FightNumberText : public rt::MovieClip {
    RT_CLASS(FightNumberText, rt::MovieClip)
public:
    FightNumberText();

    void show(std::int32_t param1);
    // Glyph i of the sign and the digits of param2, laid out around the centre param3.
    void renderHp(std::int32_t param1, const rt::String& param2, double param3, bool isRed);

    // The glyph class of the colour set (the game UI layout's `redDigit`/`GreenDigit` view).
    static rt::String glyphClass(bool isRed);
    // The glyph's x for position i around the centre c, for a glyph of that width.
    static double glyphX(std::int32_t i, double c, double width);
    // The frame of the digit character (10 for "0").
    static std::int32_t digitFrame(char16_t ch);
};

}  // namespace game::module::fight
