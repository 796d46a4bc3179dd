#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"

#include "game/common/OpenerCall.h"

namespace game::module::gameUI::worldActivity::guildBattle {

void GuildBattleInfoPanel::show(const rt::Value&) { common::opener::record("GuildBattleInfoPanel.show"); }

}  // namespace game::module::gameUI::worldActivity::guildBattle
