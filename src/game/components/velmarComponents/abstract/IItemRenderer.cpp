/*
 * Registers the interface under its full dotted name; ItemRendererBase lists it in its own
 * registration.
 */
#include "game/components/velmarComponents/abstract/IItemRenderer.h"

namespace game::components::velmarComponents::abstract {

RT_DEFINE_CLASS(IItemRenderer, "game.components.velmarComponents.abstract.IItemRenderer") {}

}  // namespace game::components::velmarComponents::abstract
