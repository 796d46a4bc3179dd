/*
 * Registers the inert manager as an implementer of IUIManager with reflection.
 */
#include "game/common/InertUIManager.h"

#include "rt/Reflection.h"

namespace game::common {

RT_DEFINE_CLASS(InertUIManager, "game.common.InertUIManager") { c.implements<interfaces::IUIManager>(); }

}  // namespace game::common
