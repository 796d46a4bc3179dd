#pragma once
// The round number of a battle, drawn from the digit images of "fight.img.Numbe" (frame d for the
// digit d, 10 for 0), centred on the view's origin; no sign. Drawn once; its maker owns it.
//
//   auto round = rt::make<FightBigNumberText>();
//   round->show(12);      // frames 1 and 2
#include <cstdint>

#include "rt/MovieClip.h"

namespace game::module::fight {

class FightBigNumberText : public rt::MovieClip {
    RT_CLASS(FightBigNumberText, rt::MovieClip)
public:
    static constexpr const char16_t* GLYPH = u"fight.img.Numbe";

    FightBigNumberText();

    void show(std::int32_t param1);
    void renderHp(std::int32_t param1, const rt::String& param2, double param3);
};

}  // namespace game::module::fight
