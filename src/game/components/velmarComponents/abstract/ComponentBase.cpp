/*
 * Registers the class with the runtime under its full dotted name, declaring no members.
 */
#include "game/components/velmarComponents/abstract/ComponentBase.h"

namespace game::components::velmarComponents::abstract {

RT_DEFINE_CLASS(ComponentBase, "game.components.velmarComponents.abstract.ComponentBase") {}

}  // namespace game::components::velmarComponents::abstract
