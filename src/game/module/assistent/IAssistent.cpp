/*
 * Registers the interface for reflection under its dotted name, without members.
 */
#include "game/module/assistent/IAssistent.h"

namespace game::module::assistent {

RT_DEFINE_CLASS(IAssistent, "game.module.assistent.IAssistent") {}

}  // namespace game::module::assistent
