#include "game/module/guild/GuildMemberListTab.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildMemberListTab, "game.module.guild.GuildMemberListTab") {}

GuildMemberListTab::GuildMemberListTab() = default;
GuildMemberListTab::~GuildMemberListTab() = default;

}  // namespace game::module::guild
