/*
 * Defines the reflection entry for the inn interface, exposing no members.
 */
#include "game/module/inn/IInn.h"

namespace game::module::inn {

RT_DEFINE_CLASS(IInn, "game.module.inn.IInn") {}

}  // namespace game::module::inn
