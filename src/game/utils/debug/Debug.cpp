#include "game/utils/debug/Debug.h"

namespace game::utils::debug {

void Debug::trace(const rt::String&) {}

}  // namespace game::utils::debug
