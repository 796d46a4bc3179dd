/*
 * Orients the horizontal arrow along x; another kind or direction skips turn, so the last scale
 * and caption dressing stay.
 */
#include "game/module/guide/GuideArrow1.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideArrow1, "game.module.guide.GuideArrow1") {}

GuideArrow1::GuideArrow1() : GuideArrow(u"arrow1") {}

void GuideArrow1::orient(std::uint32_t arrowType, std::uint32_t arow) {
    if (arrowType != 1) return;
    if (arow == 2) turn(true, -1, 2);
    else if (arow == 4) turn(true, 1, 4);
}

}  // namespace game::module::guide
