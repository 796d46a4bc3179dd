#pragma once
// A guild's line of the guild-battle ranking, keyed by its rank.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include <cstdint>
#include <limits>

namespace game::vo::corps {

class CorpsRankVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorpsRankVO, rt::Object)
public:
    // The guild's side.
    static constexpr const char16_t* ATTACK = u"ATTACK";
    static constexpr const char16_t* DEFENCE = u"DEFENCE";

    double guild_id = std::numeric_limits<double>::quiet_NaN();
    // The guild's name.
    rt::String title = rt::String::empty();
    double rank = std::numeric_limits<double>::quiet_NaN();
    double bloods = std::numeric_limits<double>::quiet_NaN();
    // ATTACK or DEFENCE.
    rt::String corps_type = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<CorpsRankVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
