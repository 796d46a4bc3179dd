#include "game/module/assistent/Assistent.h"

namespace game::module::assistent {

RT_DEFINE_CLASS(Assistent, "game.module.assistent.Assistent") { c.implements<IAssistent>().staticInstance(); }

Assistent::Assistent(Token) { setName(u"assistent"); }

Assistent::~Assistent() = default;

}  // namespace game::module::assistent
