/*
 * Registers the key-only value for reflection, so that it counts as an IHashData and its key can
 * be read by name.
 */
#include "game/utils/HashData.h"

namespace game::utils {

RT_DEFINE_CLASS(HashData, "game.utils.HashData") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"_hashMapKey", &HashData::_hashMapKey)
        .getter(u"hashMapKey", &HashData::hashMapKey)
        .constructible();
}

}  // namespace game::utils
