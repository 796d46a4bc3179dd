#pragma once
// The module's opener as its callers reach it (its row: GuildOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::guild {

// Opens the guild window on that tab, its guild list on guild_id ("" leaves it).
void showGuild(const rt::String& panelName = u"guildListTab", const rt::String& guild_id = u"0");

}  // namespace game::module::guild
