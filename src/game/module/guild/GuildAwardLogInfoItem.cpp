/*
 * Hands the shared award log line another layout path, so size, fields and filling stay in the
 * base.
 */
#include "game/module/guild/GuildAwardLogInfoItem.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildAwardLogInfoItem, "game.module.guild.GuildAwardLogInfoItem") { c.constructible(); }

GuildAwardLogInfoItem::GuildAwardLogInfoItem() : GuildAwardLogItem(u"guildInfo/guildAwardLogItem") {}

}  // namespace game::module::guild
