#include "game/vo/battle/BattleReportVO.h"

#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/Singletons.h"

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

namespace {
struct CurrentBattle {
    rt::Ref<BattleReportVO> report;
};
}  // namespace

rt::Ref<BattleReportVO>& BattleReportVO::CURRENT_BATTLE_DATA() {
    return rt::Singletons::instance<CurrentBattle>([] { return rt::make<CurrentBattle>(); })->report;
}

rt::Ref<BattleReportVO> BattleReportVO::getInstanceByObject(const rt::Value& value, bool) {
    auto vo = rt::make<BattleReportVO>();
    VOUtil::copyRow(*vo, value, {u"battles", u"dialogs", u"original", u"result"});
    return vo;
}

}  // namespace game::vo::battle
