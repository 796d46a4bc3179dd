#pragma once
// What the role creation window shows beside its name field: the name hint (bindable) and the
// portrait chosen (null until one is).
#include "game/utils/bind/Data.h"

namespace game::vo::createRole {

class CreateRoleVO : public utils::bind::Data {
    RT_CLASS(CreateRoleVO, utils::bind::Data)
public:
    CreateRoleVO();

    GAME_BINDABLE(rt::String, nameTips, rt::String::empty());

    rt::Value general = rt::null;
};

}  // namespace game::vo::createRole
