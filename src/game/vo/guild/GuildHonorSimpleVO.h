#pragma once
// A guild honour rank, keyed by honor. A member's honour is completed from the static table
// "guild_honors"; an id the table does not hold keeps what the member's own object gave.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildHonorSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildHonorSimpleVO, rt::Object)
public:
    std::uint32_t honor = 0;
    rt::String title;
    std::uint32_t bonus_ratio = 0;

    rt::Value hashMapKey() const override;
    // A new GuildHonorSimpleVO copied by name from object, then honor, title and bonus_ratio
    // taken from the table row of its honor when there is one.
    static rt::Ref<GuildHonorSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
