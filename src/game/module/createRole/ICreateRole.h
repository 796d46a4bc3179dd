#pragma once
// The role-creation screen as the scene manager sees it: a module, nothing more.
#include "game/module/IModule.h"

namespace game::module::createRole {

class ICreateRole : public virtual IModule {
    RT_INTERFACE(ICreateRole, IModule)
};

}  // namespace game::module::createRole
