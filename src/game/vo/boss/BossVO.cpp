/*
 * Fills a boss from the reply: plain members by name, the stage list into a map, the static boss
 * from its table. getInstanceByObject is fill on a new object, so both give the same reading. The
 * static boss is cached once found, while the current stage is looked up at each call.
 */
#include "game/vo/boss/BossVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossVO, "game.vo.boss.BossVO") {
    c.var(u"bloods", &BossVO::bloods)
        .var(u"boss_id", &BossVO::boss_id)
        .var(u"level", &BossVO::level)
        .var(u"life", &BossVO::life)
        .var(u"rank", &BossVO::rank)
        .var(u"total_life", &BossVO::total_life)
        .var(u"left_seconds", &BossVO::left_seconds)
        .var(u"harbor_id", &BossVO::harbor_id)
        .var(u"buff_level", &BossVO::buff_level)
        .var(u"buff_max_level", &BossVO::buff_max_level)
        .var(u"buff_upgrade_military", &BossVO::buff_upgrade_military)
        .var(u"buff_upgrade_golds", &BossVO::buff_upgrade_golds)
        .var(u"stage", &BossVO::stage)
        .var(u"stages", &BossVO::stages)
        .var(u"game_id", &BossVO::game_id)
        .getter(u"bossSimpleVO", static_cast<const rt::Ref<BossSimpleVO>& (BossVO::*)() const>(&BossVO::bossSimpleVO))
        .getter(u"hashMapKey", &BossVO::hashMapKey)
        .getter(u"currentStage", &BossVO::currentStage)
        .constructible();
}

BossVO::BossVO() : stages(rt::make<utils::HashMap>()) {}

rt::Ref<BossStageSimpleVO> BossVO::currentStage() const {
    // Nothing is stored, so the answer follows later changes of stage or of the map.
    return stages ? stages->getValueByKey(rt::Value(stage)).as<BossStageSimpleVO>() : nullptr;
}

rt::Ref<BossVO> BossVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BossVO>();
    fill(*vo, object);
    return vo;
}

void BossVO::fill(BossVO& target, const rt::Value& object) {
    BossVO* vo = &target;
    // Both names need more than a copy: stages arrives as a list but is held as a map, and the
    // static boss comes from the table.
    VOUtil::copyRow(target, object, {u"bossSimpleVO", u"stages"});
    // The target may be an existing boss whose map was set to null, and the loop below adds to it
    // unchecked.
    if (!vo->stages) vo->stages = rt::make<utils::HashMap>();
    if (auto o = object.as<rt::DynObject>(); o && o->hasOwn(u"stages")) {
        if (auto list = o->get(u"stages").as<rt::Array>()) {
            for (const rt::Value& row : list->items()) {
                // A stage that is no object, or holds no stage number, is none.
                auto stageRow = row.as<rt::DynObject>();
                // Without this test a row lacking the number would keep the default stage 0 and be
                // filed under it.
                if (!stageRow || !stageRow->hasOwn(u"stage")) continue;
                vo->stages->add(rt::Value(BossStageSimpleVO::getInstanceByObject(row)));
            }
        }
    }
    // The cached entry belongs to the previous boss_id. If a target went from boss 3 to boss 5,
    // the getter would otherwise go on returning the entry of 3.
    vo->_bossSimpleVO = nullptr;
    // Called only to fill the cache; the result is not needed here, and a failed lookup is
    // repeated at the next call.
    vo->bossSimpleVO();
}

// The reference is to the cache member itself, so a later fill or set changes what the caller
// sees; copy the Ref to keep an entry.
const rt::Ref<BossSimpleVO>& BossVO::bossSimpleVO() const {
    // Only a found entry ends the search early. A null is not remembered, so while the table
    // throws, each call tries and logs again.
    if (_bossSimpleVO) return _bossSimpleVO;
    try {
        if (auto table = common::StaticData::getInstance()->bossStaticData())
            _bossSimpleVO = table->getValueByKey(rt::Value(boss_id)).as<BossSimpleVO>();
    } catch (const std::exception& e) {
        utils::Log::print(u"BossVO", u"boss table not readable", e);
    }
    return _bossSimpleVO;
}

}  // namespace game::vo::boss
