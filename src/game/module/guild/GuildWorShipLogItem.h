#pragma once
// One line of the guild worship log (430 × 27): the server's message with its bright green
// "00FF00" shown as "0b7200" (case-sensitive; the rest as sent), the time's first five
// characters ("16:05:33" shows "16:05"), and on odd rows the background fully shown. A click
// on a role link of the line opens that player's information (not for the player's own role).
//
// Layout: Guild.xml "guildWorShipLogItem" (itemBG, logText, timeText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildWorShipLogItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildWorShipLogItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildWorShipLogItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> itemBG;
    rt::Ref<display::GameTextField> logText, timeText;

private:
    void logTextClick(rt::TextEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::guild
