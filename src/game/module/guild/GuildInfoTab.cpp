#include "game/module/guild/GuildInfoTab.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildInfoTab, "game.module.guild.GuildInfoTab") {}

GuildInfoTab::GuildInfoTab() = default;
GuildInfoTab::~GuildInfoTab() = default;

}  // namespace game::module::guild
