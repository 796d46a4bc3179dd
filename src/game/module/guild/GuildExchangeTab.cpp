#include "game/module/guild/GuildExchangeTab.h"

#include "game/vo/guild/GuildRoleInfoVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildExchangeTab, "game.module.guild.GuildExchangeTab") {}

GuildExchangeTab::GuildExchangeTab() = default;
GuildExchangeTab::~GuildExchangeTab() = default;

}  // namespace game::module::guild
