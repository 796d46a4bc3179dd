/*
 * Registers the IHashMap interface with reflection under its dotted name.
 */
#include "game/utils/IHashMap.h"

namespace game::utils {

RT_DEFINE_CLASS(IHashMap, "game.utils.IHashMap") {}

}  // namespace game::utils
