/*
 * Orients the vertical arrow along y for kind 2 and logs the target position after each setData.
 */
#include "game/module/guide/GuideArrow2.h"

#include "game/utils/Log.h"
#include "game/vo/guide/GuidePositionVO.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideArrow2, "game.module.guide.GuideArrow2") {}

GuideArrow2::GuideArrow2() : GuideArrow(u"arrow2") {}

void GuideArrow2::setData(const rt::Ref<vo::guide::GuidePositionVO>& value, std::uint32_t arrowType, std::uint32_t arow,
                          const rt::String& textID) {
    // The base call also runs orient, so the skin is turned before the log line; a null value logs
    // 0, 0.
    GuideArrow::setData(value, arrowType, arow, textID);
    utils::Log::print(this, u"箭头2", value ? value->arrowX : 0, value ? value->arrowY : 0);
}

void GuideArrow2::orient(std::uint32_t arrowType, std::uint32_t arow) {
    if (arrowType != 2) return;
    if (arow == 1) turn(false, -1, 1);
    else if (arow == 3) turn(false, 1, 3);
}

}  // namespace game::module::guide
