#include "game/module/guild/Guild.h"

namespace game::module::guild {

RT_DEFINE_CLASS(Guild, "game.module.guild.Guild") { c.implements<IGuild>().staticInstance(); }

Guild::Guild(Token) { setName(u"guild"); }

Guild::~Guild() = default;

}  // namespace game::module::guild
