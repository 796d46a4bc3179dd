#include "game/module/guild/GuildSkillListTab.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildSkillListTab, "game.module.guild.GuildSkillListTab") {}

GuildSkillListTab::GuildSkillListTab() = default;
GuildSkillListTab::~GuildSkillListTab() = default;

}  // namespace game::module::guild
