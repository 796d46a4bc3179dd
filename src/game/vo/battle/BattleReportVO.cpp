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
        .hiddenVar(u"_original", &BattleReportVO::_original)
        .hiddenVar(u"_result", &BattleReportVO::_result)
        .accessor(u"original", static_cast<const rt::Ref<BattleOriginalVO>& (BattleReportVO::*)() const>(&BattleReportVO::original),
                  static_cast<void (BattleReportVO::*)(const rt::Ref<BattleOriginalVO>&)>(&BattleReportVO::original))
        .accessor(u"result", static_cast<const rt::Ref<BattleResultVO>& (BattleReportVO::*)() const>(&BattleReportVO::result),
                  static_cast<void (BattleReportVO::*)(const rt::Ref<BattleResultVO>&)>(&BattleReportVO::result))
        .constructible();
}

BattleReportVO::BattleReportVO() : battles(rt::make<rt::Array>()), dialogs(rt::make<rt::Array>()) {}
BattleReportVO::~BattleReportVO() = default;

void BattleReportVO::original(const rt::Ref<BattleOriginalVO>& value) {
    valueChanged(u"original", u"_original", rt::Value(value));
}

void BattleReportVO::result(const rt::Ref<BattleResultVO>& value) {
    valueChanged(u"result", u"_result", rt::Value(value));
}

}  // namespace game::vo::battle
