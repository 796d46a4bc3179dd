/*
 * Registers Module with the runtime as a constructible class that implements IModule.
 */
#include "game/module/Module.h"

namespace game::module {

RT_DEFINE_CLASS(Module, "game.module.Module") {
    c.implements<IModule>().constructible();
}

}  // namespace game::module
