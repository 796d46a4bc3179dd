/*
 * Registers the state of the role creation window, with nameTips bindable and general a plain
 * variable.
 */
#include "game/vo/createRole/CreateRoleVO.h"

namespace game::vo::createRole {

RT_DEFINE_CLASS(CreateRoleVO, "game.vo.createRole.CreateRoleVO") {
    c GAME_REGISTER_BINDABLE(nameTips).var(u"general", &CreateRoleVO::general).constructible();
}

CreateRoleVO::CreateRoleVO() = default;

}  // namespace game::vo::createRole
