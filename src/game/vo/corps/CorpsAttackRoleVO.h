#pragma once
// One side of an attack of the guild battle, as the scene's text list shows it.
#include "rt/Reflection.h"

namespace game::vo::corps {

class CorpsAttackRoleVO : public rt::Object {
    RT_CLASS(CorpsAttackRoleVO, rt::Object)
public:
    rt::String category = rt::String::empty();
    rt::String id = rt::String::empty();
    rt::String name = rt::String::empty();
    rt::String type = rt::String::empty();
    double bloods = 0;
    double life = 0;

    // A new side copied by name.
    static rt::Ref<CorpsAttackRoleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
