/*
 * Registers a blessing effect, defines the table of known effect names and builds an effect from a
 * reply object.
 */
#include "game/vo/church/BlessEffectVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessEffectVO, "game.vo.church.BlessEffectVO") {
    c.var(u"effect", &BlessEffectVO::effect)
        .var(u"add", &BlessEffectVO::add)
        .var(u"next_add", &BlessEffectVO::next_add)
        .constructible();
}

// The length is written both here and in the header. A name added in one place only does not
// compile, while a larger length without a new entry leaves a null pointer at the end. Entries 0
// to 12 are the _MULTIPLY names and 13 to 25 their _ADD partners in the same order, so attack is 0
// and 13; entries 26 to 28 break that pattern.
const std::array<const char16_t*, 29> BlessEffectVO::EFFECTS = {
    EFFECT_ATTACK_MULTIPLY,
    EFFECT_DEFENCE_MULTIPLY,
    EFFECT_TRICK_ATTACK_MULTIPLY,
    EFFECT_TRICK_DEFENCE_MULTIPLY,
    EFFECT_SAILOR_MULTIPLY,
    EFFECT_SUPPLY_MULTIPLY,
    EFFECT_SPEED_MULTIPLY,
    EFFECT_DODGE_RATE_MULTIPLY,
    EFFECT_CRIT_RATE_MULTIPLY,
    EFFECT_CRIT_INJURY_RATE_MULTIPLY,
    EFFECT_CRIT_HEAL_RATE_MULTIPLY,
    EFFECT_HIT_RATE_MULTIPLY,
    EFFECT_MP_MULTIPLY,
    EFFECT_ATTACK_ADD,
    EFFECT_DEFENCE_ADD,
    EFFECT_TRICK_ATTACK_ADD,
    EFFECT_TRICK_DEFENCE_ADD,
    EFFECT_SAILOR_ADD,
    EFFECT_SUPPLY_ADD,
    EFFECT_SPEED_ADD,
    EFFECT_DODGE_RATE_ADD,
    EFFECT_CRIT_RATE_ADD,
    EFFECT_CRIT_INJURY_RATE_ADD,
    EFFECT_CRIT_HEAL_RATE_ADD,
    EFFECT_HIT_RATE_ADD,
    EFFECT_MP_ADD,
    EFFECT_ACQUIRE_SCORE_ADD,
    EFFECT_ANTI_CRIT_RATE_MULTIPLY,
    EFFECT_ANTI_CRIT_RATE_ADD};

rt::Ref<BlessEffectVO> BlessEffectVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessEffectVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::church
