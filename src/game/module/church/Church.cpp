#include "game/module/church/Church.h"

#include "game/module/church/AddtionTab.h"
#include "game/module/church/BlessTab.h"

namespace game::module::church {

RT_DEFINE_CLASS(Church, "game.module.church.Church") { c.implements<IChurch>().staticInstance(); }

Church::Church(Token) : blessTab_(rt::make<BlessTab>()), addtionTab_(rt::make<AddtionTab>()) { setName(u"church"); }

Church::~Church() = default;

}  // namespace game::module::church
