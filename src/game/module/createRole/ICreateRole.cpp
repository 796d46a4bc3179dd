/*
 * Registers the role-creation interface under its runtime class name.
 */
#include "game/module/createRole/ICreateRole.h"

namespace game::module::createRole {

RT_DEFINE_CLASS(ICreateRole, "game.module.createRole.ICreateRole") {}

}  // namespace game::module::createRole
