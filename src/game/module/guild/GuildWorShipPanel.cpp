#include "game/module/guild/GuildWorShipPanel.h"

#include "game/utils/HashMap.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildWorShipPanel, "game.module.guild.GuildWorShipPanel") {}

GuildWorShipPanel::GuildWorShipPanel(Token) {}
GuildWorShipPanel::~GuildWorShipPanel() = default;

void GuildWorShipPanel::setList(const rt::Ref<utils::HashMap>& list) {
    lastList = list;
    handled.push_back(u"setList");
}

}  // namespace game::module::guild
