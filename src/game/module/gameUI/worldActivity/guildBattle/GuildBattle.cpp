/*
 * Counts the guild battle down in milliseconds, recomputing the time from the record on each tick.
 * When it runs out, the icon hides and the corps category is closed.
 */
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"

#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/utils/GameFormat.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::guildBattle {

RT_DEFINE_CLASS(GuildBattle, "game.module.gameUI.worldActivity.guildBattle.GuildBattle") {}

GuildBattle::GuildBattle()
    : GuildBattleIcon({u"guildBattle", u"guildWorldGameSimpleVO", u"3000006", KEY, EVENT}) {
    setName(u"guildBattle");
}
rt::Ref<GuildBattle> GuildBattle::create() {
    auto icon = rt::make<GuildBattle>();
    icon->start();
    return icon;
}

void GuildBattle::recordGone() {
    TIME_LEFT = 0;
    setLeftTime(0);
}

// The count-downs' one clock rule (stop_time x 1000 - gap - serverTime), so the zone gap is out.
double GuildBattle::timeLeftOf(const vo::main::WorldGameVO& r) const { return activity::ActivityIcon::timeLeft(r); }

// Without a record a tick changes nothing, not even the stored time.
void GuildBattle::tick() {
    const auto r = record();
    if (!r) return;
    setLeftTime(timeLeftOf(*r));
    if (TIME_LEFT > 0) {
        // The last argument is true from ten minutes upward: 600000 ms gives true, 599999 false.
        writeCountDown(*r, utils::GameFormat::getTimeStringByMillisecond(TIME_LEFT), TIME_LEFT >= 600000);
        return;
    }
    hide();
    // Releasing the timer keeps later ticks from closing the category again.
    releaseTimer();
    utils::SystemManager::getInstance()->closeWorldGameByCategory(utils::WorldGameActivityManager::GAME_CATEGORY_CORPS);
}

}  // namespace game::module::gameUI::worldActivity::guildBattle
