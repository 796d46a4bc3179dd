#pragma once
// The data of a role being created. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::createrole {

class CreateRoleVO : public rt::Object {
    RT_CLASS(CreateRoleVO, rt::Object)
public:
};

}  // namespace game::vo::createrole
