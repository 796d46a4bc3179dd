/*
 * Registers twelve whole-number coordinates, an x and a y for each of six controls, so that they
 * can be reached by name. There is no logic here: values stay 0 until set, and a 0 does not tell
 * an unset position from one at the origin.
 */
#include "game/vo/navigate/NavigateUIPositionVO.h"

namespace game::vo::navigate {

RT_DEFINE_CLASS(NavigateUIPositionVO, "game.vo.navigate.NavigateUIPositionVO") {
    c.var(u"ngiX", &NavigateUIPositionVO::ngiX)
        .var(u"ngiY", &NavigateUIPositionVO::ngiY)
        .var(u"noriX", &NavigateUIPositionVO::noriX)
        .var(u"noriY", &NavigateUIPositionVO::noriY)
        .var(u"updateHarborsTextX", &NavigateUIPositionVO::updateHarborsTextX)
        .var(u"updateHarborsTextY", &NavigateUIPositionVO::updateHarborsTextY)
        .var(u"zoomInBtnX", &NavigateUIPositionVO::zoomInBtnX)
        .var(u"zoomInBtnY", &NavigateUIPositionVO::zoomInBtnY)
        .var(u"zoomOutBtnX", &NavigateUIPositionVO::zoomOutBtnX)
        .var(u"zoomOutBtnY", &NavigateUIPositionVO::zoomOutBtnY)
        .var(u"textLinkX", &NavigateUIPositionVO::textLinkX)
        .var(u"textLinkY", &NavigateUIPositionVO::textLinkY)
        .constructible();
}

}  // namespace game::vo::navigate
