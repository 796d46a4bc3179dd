#include "game/module/guild/GuildAwardPanel.h"

#include "game/vo/guild/GuildInfoVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildAwardPanel, "game.module.guild.GuildAwardPanel") {}

GuildAwardPanel::GuildAwardPanel(Token) {}
GuildAwardPanel::~GuildAwardPanel() = default;

void GuildAwardPanel::close(const rt::Ref<vo::guild::GuildInfoVO>& guild) {
    lastGuild = guild;
    handled.push_back(u"close");
}

}  // namespace game::module::guild
