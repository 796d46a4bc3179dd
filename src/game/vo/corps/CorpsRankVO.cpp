/*
 * Reads one guild's ranking line by name and offers its rank as the map key.
 */
#include "game/vo/corps/CorpsRankVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsRankVO, "game.vo.corps.CorpsRankVO") {
    c
        .implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"guild_id", &CorpsRankVO::guild_id)
        .var(u"title", &CorpsRankVO::title)
        .var(u"rank", &CorpsRankVO::rank)
        .var(u"bloods", &CorpsRankVO::bloods)
        .var(u"corps_type", &CorpsRankVO::corps_type)
        .getter(u"hashMapKey", &CorpsRankVO::hashMapKey)
        .constructible();
}

// Read from rank at each call. Until rank is set the key is not-a-number, which equals nothing,
// not even itself, so fill the line before keying it.
rt::Value CorpsRankVO::hashMapKey() const { return rt::Value(rank); }

rt::Ref<CorpsRankVO> CorpsRankVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsRankVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
