#pragma once
// The rarity mark beside a ship, a task or an achievement: a star tinted in the rarity's colour
// and a number clip whose frame n + 1 shows the value n. Built from the element "startNumber"
// of the HUD layout document (the star "startImg" and the number clip of the entry
// "numberTxt"); a new mark is hidden.
#include <cstdint>

#include "rt/MovieClip.h"

namespace game::module::gameUI {

class StartNumberScript : public rt::MovieClip {
    RT_CLASS(StartNumberScript, rt::MovieClip)
public:
    StartNumberScript();

    // The star's tint by rarity (24-bit RGB); 0 for a rarity without one.
    static std::uint32_t tintOf(std::uint32_t rare);

    // Shows rare (0 hides both pictures; 8 and above leave visibility and tint as they were);
    // flag tints the star (a tint stays until another is set). data is kept for the caller.
    void setData(std::uint32_t rare, bool flag = true, const rt::Value& value = rt::null);

    rt::Ref<rt::DisplayObject> startImg;
    rt::Ref<rt::MovieClip> numberTxt;
    rt::Value data;
};

}  // namespace game::module::gameUI
