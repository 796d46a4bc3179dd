#include "game/vo/battle/BattleReportVO.h"

#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleReportVO, "game.vo.battle.BattleReportVO") {
    c.var(u"scene", &BattleReportVO::scene)
        .var(u"scene_bg", &BattleReportVO::scene_bg)
        .var(u"type", &BattleReportVO::type)
        .var(u"battles", &BattleReportVO::battles)
        .var(u"dialogs", &BattleReportVO::dialogs)
        GAME_REGISTER_BINDABLE(original)
        GAME_REGISTER_BINDABLE(result)
        .constructible();
}

BattleReportVO::BattleReportVO() : battles(rt::make<rt::Array>()), dialogs(rt::make<rt::Array>()) {}
BattleReportVO::~BattleReportVO() = default;

}  // namespace game::vo::battle
