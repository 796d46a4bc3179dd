#pragma once
// One attack of the guild battle (on a boss or on a ship) as the scene's text list shows it.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::corps {

class CorpsAttackRoleVO;

class CorpsAttackSimpleVO : public rt::Object {
    RT_CLASS(CorpsAttackSimpleVO, rt::Object)
public:
    static constexpr const char16_t* BOSS = u"BOSS";
    static constexpr const char16_t* ROLE = u"ROLE";
    static constexpr const char16_t* ATTACK = u"ATTACK";
    static constexpr const char16_t* DEFENCE = u"DEFENCE";

    CorpsAttackSimpleVO();

    // BOSS or ROLE.
    rt::String category = rt::String::empty();
    rt::String id = rt::String::empty();
    rt::String name = rt::String::empty();
    std::uint32_t type = 0;
    double bloods = 0;
    double life = 0;
    rt::String battle_id = rt::String::empty();
    // Each side a fresh empty one of its own.
    rt::Ref<CorpsAttackRoleVO> attackRole;
    rt::Ref<CorpsAttackRoleVO> defenceRole;
    std::uint32_t winTimes = 0;

    // A new attack copied by name.
    static rt::Ref<CorpsAttackSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
