/*
 * Lays out a number as a row of glyph clips with a sign glyph in front: show() picks the colour
 * and the count, and renderHp creates each clip and sets its place and frame through glyphX and
 * digitFrame, which FightBigNumberText uses too.
 */
#include "game/module/fight/FightNumberText.h"

#include <cmath>
#include <cstdlib>

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "rt/Value.h"

namespace game::module::fight {

RT_DEFINE_CLASS(FightNumberText, "game.module.fight.FightNumberText") { c.constructible(); }

FightNumberText::FightNumberText() { setName(u"fightNumberText"); }

rt::String FightNumberText::glyphClass(bool isRed) {
    return ui::Layout::of(common::Constants::UIC_GAME_UI(), isRed ? u"redDigit" : u"GreenDigit").key(u"view");
}

// One step is half the width plus 5. For -150 the centre is 1.5, so with a width of 20 the four
// glyphs sit at -27.5, -12.5, 2.5 and 17.5. An even whole centre shifts the row right by half a
// step.
double FightNumberText::glyphX(std::int32_t i, double c, double width) {
    double u = i - c;
    if (std::fmod(c, 2) == 0) u += 0.5;
    return u * (width / 2 + 5) - 5;
}

std::int32_t FightNumberText::digitFrame(char16_t ch) {
    const std::int32_t d = ch - u'0';
    return d == 0 ? 10 : d;
}

namespace {
rt::String digitsOf(std::int32_t v) {
    return rt::numberToString(std::abs(static_cast<double>(v)));
}
}  // namespace

void FightNumberText::show(std::int32_t param1) {
    const rt::String s = digitsOf(param1);
    const std::int32_t n = static_cast<std::int32_t>(s.length()) + 1;
    const bool red = param1 < 1;
    for (std::int32_t i = 0; i < n; ++i) renderHp(i, s, (n - 1) / 2.0, red);
}

void FightNumberText::renderHp(std::int32_t param1, const rt::String& param2, double param3, bool isRed) {
    auto glyph = rt::as<rt::MovieClip>(utils::Initialization::getInstance(glyphClass(isRed)));
    if (!glyph) return;
    addChild(glyph);
    glyph->setY(0);
    glyph->setX(glyphX(param1, param3, glyph->width()));
    // Glyph 0 is the sign, so glyph i shows the character at i - 1 of the text.
    if (param1 == 0)
        glyph->gotoAndStop(11);
    else if (static_cast<std::size_t>(param1 - 1) < param2.length())
        glyph->gotoAndStop(digitFrame(param2[static_cast<std::size_t>(param1 - 1)]));
}

}  // namespace game::module::fight
