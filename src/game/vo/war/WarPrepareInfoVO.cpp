/*
 * Registers the four parts of the preparation record with reflection under their member names; it
 * has no factory of its own, so other code fills them.
 */
#include "game/vo/war/WarPrepareInfoVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarBuffVO.h"
#include "game/vo/war/WarParticipateVO.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarPrepareInfoVO, "game.vo.war.WarPrepareInfoVO") {
    c
        .var(u"warParticipateVO", &WarPrepareInfoVO::warParticipateVO)
        .var(u"buff", &WarPrepareInfoVO::buff)
        .var(u"members", &WarPrepareInfoVO::members)
        .var(u"targets", &WarPrepareInfoVO::targets)
        .constructible();
}

}  // namespace game::vo::war
