/*
 * Registers the shop window's interface with the reflection system, listing no members.
 */
#include "game/module/kuafushop/IKuafuShop.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(IKuafuShop, "game.module.kuafushop.IKuafuShop") {}

}  // namespace game::module::kuafushop
