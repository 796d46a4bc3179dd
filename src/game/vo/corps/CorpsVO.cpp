/*
 * Holds the guild-battle state that views bind to and answers two questions from it on demand.
 * currentFort joins the own state's fort_id to the fort map, and rank searches the ranking map for
 * the role's guild. Neither result is stored, so both follow a replaced map at the next call.
 */
#include "game/vo/corps/CorpsVO.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsVO, "game.vo.corps.CorpsVO") {
    c GAME_REGISTER_BINDABLE(prepare_seconds)
        .var(u"battle_id", &CorpsVO::battle_id)
        GAME_REGISTER_BINDABLE(corpsInfoVO)
        GAME_REGISTER_BINDABLE(fortsHashMap)
        GAME_REGISTER_BINDABLE(ranksHashMap)
        GAME_REGISTER_BINDABLE(effects)
        GAME_REGISTER_BINDABLE(members)
        .var(u"uid", &CorpsVO::uid)
        GAME_REGISTER_BINDABLE(propsHashMap)
        GAME_REGISTER_BINDABLE(selectCorpsPropVO)
        GAME_REGISTER_BINDABLE(effectRoleVO)
        .var(u"responseTempData", &CorpsVO::responseTempData)
        .getter(u"currentFort", &CorpsVO::currentFort)
        .getter(u"rank", &CorpsVO::rank)
        .constructible();
}

// Only corpsInfoVO exists from the start; the maps begin as null, so both getters test them before
// use.
CorpsVO::CorpsVO() : _corpsInfoVO(rt::make<CorpsInfoVO>()) {}

rt::Ref<CorpsFortVO> CorpsVO::currentFort() const {
    if (!_corpsInfoVO || !_fortsHashMap) return nullptr;
    return _fortsHashMap->getValueByKey(rt::Value(_corpsInfoVO->fort_id)).as<CorpsFortVO>();
}

std::uint32_t CorpsVO::rank() const {
    if (!_ranksHashMap || _ranksHashMap->length() == 0) return 0;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main || !main->role()) return 0;
    // The role keeps its guild id as text, the ranking as a number.
    const double guild = rt::toNumber(main->role()->guild_id);
    // Rows are matched on guild_id, whatever key they are stored under, and the first match wins:
    // for a role of guild "12", rows of guilds 7 and 12 give the second row's rank.
    for (int i = 0; i < _ranksHashMap->length(); ++i) {
        auto row = _ranksHashMap->getValueByIndex(i).as<CorpsRankVO>();
        if (row && row->guild_id == guild) return rt::toUint32(row->rank);
    }
    return 0;
}

}  // namespace game::vo::corps
