#include "game/module/guild/Guild.h"

#include "game/vo/guild/GuildRoleInfoVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(Guild, "game.module.guild.Guild") { c.implements<IGuild>().staticInstance(); }

Guild::Guild(Token) { setName(u"guild"); }

Guild::~Guild() = default;

void Guild::onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) { _roleGuild = value; }

}  // namespace game::module::guild
