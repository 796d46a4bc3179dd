/*
 * Draws a whole number as a centred row of digit clips: show() turns it into text without its
 * sign, and renderHp places one clip per character, using FightNumberText for position and frame.
 */
#include "game/module/fight/FightBigNumberText.h"

#include <cmath>

#include "game/module/fight/FightNumberText.h"
#include "game/utils/Initialization.h"
#include "rt/Value.h"

namespace game::module::fight {

RT_DEFINE_CLASS(FightBigNumberText, "game.module.fight.FightBigNumberText") { c.constructible(); }

FightBigNumberText::FightBigNumberText() { setName(u"fightBigNumberText"); }

void FightBigNumberText::show(std::int32_t param1) {
    // Taken as a double, so the lowest int32 value has a positive counterpart and cannot overflow.
    const rt::String s = rt::numberToString(std::abs(static_cast<double>(param1)));
    const std::int32_t n = static_cast<std::int32_t>(s.length());
    // For 12 the centre is 1, so glyph 0 sits one step left of glyph 1, which lands at x -5.
    for (std::int32_t i = 0; i < n; ++i) renderHp(i, s, n / 2.0);
}

void FightBigNumberText::renderHp(std::int32_t param1, const rt::String& param2, double param3) {
    auto glyph = rt::as<rt::MovieClip>(utils::Initialization::getInstance(GLYPH));
    if (!glyph) return;
    addChild(glyph);
    glyph->setY(0);
    glyph->setX(FightNumberText::glyphX(param1, param3, glyph->width()));
    if (static_cast<std::size_t>(param1) < param2.length())
        glyph->gotoAndStop(FightNumberText::digitFrame(param2[static_cast<std::size_t>(param1)]));
}

}  // namespace game::module::fight
