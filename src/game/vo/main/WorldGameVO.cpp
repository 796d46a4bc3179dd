/*
 * Builds a world activity from a reply. Plain fields are copied by name first; the four nested
 * keys are skipped in that pass and converted afterwards by the classes that own them. The two
 * lists differ in their empty state: stages has a map from construction on, while ranks gets one
 * only when its key is present.
 */
#include "game/vo/main/WorldGameVO.h"

#include <limits>

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/main/WorldGameRankVO.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(WorldGameVO, "game.vo.main.WorldGameVO") {
    using V = WorldGameVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"game_id", &V::game_id)
        .var(u"category", &V::category)
        .var(u"info", &V::info)
        .var(u"level", &V::level)
        .var(u"left", &V::left)
        .var(u"capacity", &V::capacity)
        .var(u"left_seconds", &V::left_seconds)
        .var(u"harbor_id", &V::harbor_id)
        .var(u"winner_id", &V::winner_id)
        .var(u"ranks", &V::ranks)
        .var(u"me", &V::me)
        .var(u"target_id", &V::target_id)
        .var(u"reduce", &V::reduce)
        .var(u"buy_gold", &V::buy_gold)
        .var(u"require_vip", &V::require_vip)
        .var(u"ship_id", &V::ship_id)
        .var(u"partner_id", &V::partner_id)
        .var(u"stop_time", &V::stop_time)
        .var(u"stage", &V::stage)
        .var(u"stages", &V::stages)
        .getter(u"hashMapKey", &V::hashMapKey)
        .constructible();
}

// NaN marks the two prices as not sent, which keeps a real 0 distinct. NaN compares unequal even
// to itself, so test with isnan, not with ==.
WorldGameVO::WorldGameVO()
    : buy_gold(std::numeric_limits<double>::quiet_NaN()),
      require_vip(std::numeric_limits<double>::quiet_NaN()),
      stages(rt::make<utils::HashMap>()) {}

rt::Ref<WorldGameVO> WorldGameVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WorldGameVO>();
    VOUtil::copyRow(*vo, object, {u"info", u"ranks", u"me", u"stages"});
    auto o = object.as<rt::DynObject>();
    // A value that is no DynObject has no nested keys to read: info, ranks and me stay null and
    // stages stays empty.
    if (!o) return vo;
    if (o->hasOwn(u"info")) vo->info = assistent::AssistentGameSimpleVO::getInstanceByObject(o->get(u"info"));
    if (o->hasOwn(u"ranks")) {
        // The map is made before the list is read, so "ranks" with an unreadable list gives an
        // empty map, and only a missing key leaves null.
        vo->ranks = rt::make<utils::HashMap>();
        if (const auto list = VOUtil::listAsWritten(o->get(u"ranks")))
            for (std::size_t i = 0; i < list->length(); ++i)
                vo->ranks->add(rt::Value(WorldGameRankVO::getInstanceByObject(list->get(i))));
    }
    if (o->hasOwn(u"me")) vo->me = WorldGameRoleSimpleVO::getInstanceByObject(o->get(u"me"));
    // No key test is needed here, since the constructor already made the map; without a list
    // nothing is added.
    if (const auto list = VOUtil::listAsWritten(o->get(u"stages")))
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->stages->add(rt::Value(boss::BossStageSimpleVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::main
