#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::components::velmarComponents::abstract {

// Registered by its full name, so typed storage can name the interface.
RT_DEFINE_CLASS(IHashData, "game.components.velmarComponents.abstract.IHashData") {}

}  // namespace game::components::velmarComponents::abstract
