#pragma once
// A guild's line of the guild-battle ranking, keyed by its rank.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include <cstdint>
#include <limits>

namespace game::vo::corps {

class CorpsRankVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorpsRankVO, rt::Object)
public:
    double rank = std::numeric_limits<double>::quiet_NaN();
    double guild_id = std::numeric_limits<double>::quiet_NaN();
    double bloods = std::numeric_limits<double>::quiet_NaN();

    rt::Value hashMapKey() const override;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<CorpsRankVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
