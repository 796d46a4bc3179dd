#pragma once
// A guild skill, keyed by its id: the reply's figures, with its name (also its picture), title,
// introduction and the guild level it needs taken from the static table "guild_skills".
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildSkillSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildSkillSimpleVO, rt::Object)
public:
    std::uint32_t guild_skill_id = 0;
    rt::String name = rt::String::empty();  // the picture
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::uint32_t level = 0;
    std::uint32_t max_level = 0;
    double donations = 0;
    std::uint32_t require_coins = 0;
    std::uint32_t require_guild_level = 0;

    rt::Value hashMapKey() const override;
    // A new GuildSkillSimpleVO copied by name from one source row, its table fields taken from
    // the table row of its id when there is one.
    static rt::Ref<GuildSkillSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
