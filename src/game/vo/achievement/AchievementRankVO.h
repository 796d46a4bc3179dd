#pragma once
// One place of an achievement's ranking, keyed by the place: the player and, in the fastest
// list, the completion time as a duration in seconds, in the first list the moment of
// completion in seconds since 1970-01-01 UTC.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::achievement {

class AchievementRankVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AchievementRankVO, rt::Object)
public:
    // The lists' types for getInstanceByObject.
    static constexpr std::uint32_t FAST = 1;
    static constexpr std::uint32_t FIRST = 2;

    AchievementRankVO();

    std::uint32_t _roleRank = 0;
    std::uint32_t _roleComplateSecond = 0;
    rt::Ref<main::RoleVO> _role;

    rt::Value hashMapKey() const override { return rt::Value(_roleRank); }
    // "rank", then "seconds" (type FAST) or "time" (type FIRST; another type leaves it 0) and
    // "role".
    static rt::Ref<AchievementRankVO> getInstanceByObject(const rt::Value& object, std::uint32_t type);
};

}  // namespace game::vo::achievement
