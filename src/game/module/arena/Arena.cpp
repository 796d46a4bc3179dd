#include "game/module/arena/Arena.h"

namespace game::module::arena {

RT_DEFINE_CLASS(Arena, "game.module.arena.Arena") { c.implements<IArena>().staticInstance(); }

Arena::Arena(Token) { setName(u"arena"); }

Arena::~Arena() = default;

}  // namespace game::module::arena
