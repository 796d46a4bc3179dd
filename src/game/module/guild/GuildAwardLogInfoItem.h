#pragma once
// One line (380 × 25) of the guild information tab's short award log: the award log dialog's
// line (GuildAwardLogItem), laid out from its own entry. The rows react to no pointer input.
//
// Layout: Guild.xml "guildInfo/guildAwardLogItem" (itemBG, logText).
#include "game/module/guild/GuildAwardLogItem.h"

namespace game::module::guild {

class GuildAwardLogInfoItem : public GuildAwardLogItem {
    RT_CLASS(GuildAwardLogInfoItem, GuildAwardLogItem)
public:
    GuildAwardLogInfoItem();
};

}  // namespace game::module::guild
