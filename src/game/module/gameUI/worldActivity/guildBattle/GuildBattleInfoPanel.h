#pragma once
// The guild battle's schedule panel. So far its opening is recorded (as "GuildBattleInfoPanel.show");
// the panel itself comes with the guild battle.
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::guildBattle {

class GuildBattleInfoPanel {
public:
    static void show(const rt::Value& value = rt::null);
};

}  // namespace game::module::gameUI::worldActivity::guildBattle
