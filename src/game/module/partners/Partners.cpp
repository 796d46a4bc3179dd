#include "game/module/partners/Partners.h"

namespace game::module::partners {

RT_DEFINE_CLASS(Partners, "game.module.partners.Partners") { c.implements<IPartners>().staticInstance(); }

Partners::Partners(Token) { setName(u"partners"); }

Partners::~Partners() = default;

}  // namespace game::module::partners
