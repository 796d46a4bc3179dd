#pragma once
// A guild skill, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildSkillSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildSkillSimpleVO, rt::Object)
public:
    std::uint32_t guild_skill_id = 0;

    rt::Value hashMapKey() const override;
    // A new GuildSkillSimpleVO from one source row (members copied by name).
    static rt::Ref<GuildSkillSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
