#pragma once
// A battle another player (a raider) fought against a story target, keyed by its battle id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::story {

class StoryRaidersVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StoryRaidersVO, rt::Object)
public:
    rt::String battle_id = rt::String::empty();
    // None when the row has no role.
    rt::Ref<main::RoleVO> role;
    std::uint32_t role_force = 0;
    std::uint32_t battle_time = 0;

    rt::Value hashMapKey() const override;
    static rt::Ref<StoryRaidersVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
