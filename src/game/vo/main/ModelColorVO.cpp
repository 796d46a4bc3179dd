/*
 * Makes the control colours reachable by member name; the number and the text of a colour are
 * separate members, and neither is derived from the other here.
 */
#include "game/vo/main/ModelColorVO.h"

namespace game::vo::main {

RT_DEFINE_CLASS(ModelColorVO, "game.vo.main.ModelColorVO") {
    c.var(u"disabledColor", &ModelColorVO::disabledColor)
        .var(u"disabledColorStr", &ModelColorVO::disabledColorStr)
        .var(u"mouseColorStr", &ModelColorVO::mouseColorStr)
        .var(u"normalColorStr", &ModelColorVO::normalColorStr)
        .var(u"normalColor", &ModelColorVO::normalColor)
        .var(u"mouseColor", &ModelColorVO::mouseColor)
        .constructible();
}

}  // namespace game::vo::main
