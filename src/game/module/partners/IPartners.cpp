/*
 * Registers the partners window's interface with reflection, adding no members.
 */
#include "game/module/partners/IPartners.h"

namespace game::module::partners {

RT_DEFINE_CLASS(IPartners, "game.module.partners.IPartners") {}

}  // namespace game::module::partners
