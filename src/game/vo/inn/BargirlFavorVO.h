#pragma once
// One row of the bar girl's favour ranking, keyed by rank: the row's place,
// favour and favour level, and the player of its role object.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::inn {

class BargirlFavorVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BargirlFavorVO, rt::Object)
public:
    std::uint32_t rank = 0;
    std::uint32_t favor = 0;
    std::uint32_t favor_level = 0;
    rt::String nickname;
    rt::String user_id = rt::String::empty();
    std::uint32_t reputation = 0;
    std::uint32_t level = 0;
    rt::String guild_title = rt::String::empty();
    std::uint32_t force = 0;
    std::uint32_t military = 0;
    std::uint32_t coins = 0;

    rt::Value hashMapKey() const override;
    // A new row from a ranking object (the player's fields from its role; a
    // numeric uid as its decimal text).
    static rt::Ref<BargirlFavorVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
