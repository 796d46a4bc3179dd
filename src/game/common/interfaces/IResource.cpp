/*
 * Registers IResource under its dotted class name; its loading methods stay pure virtual.
 */
#include "game/common/interfaces/IResource.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IResource, "game.common.interfaces.IResource") {}

}  // namespace game::common::interfaces
