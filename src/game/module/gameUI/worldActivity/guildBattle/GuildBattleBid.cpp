/*
 * Supplies the bidding's side of the shared icon: its kind values, the record's left_seconds as
 * the count, and a tick that announces, stores and draws each second.
 */
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleBid.h"

#include "game/utils/GameFormat.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::guildBattle {

RT_DEFINE_CLASS(GuildBattleBid, "game.module.gameUI.worldActivity.guildBattle.GuildBattleBid") {}

GuildBattleBid::GuildBattleBid()
    : GuildBattleIcon({u"guildBattleBid", u"guildBidWorldGameSimpleVO", u"3000011", KEY, EVENT}) {
    setName(u"guildBattleBid");
}
rt::Ref<GuildBattleBid> GuildBattleBid::create() {
    auto icon = rt::make<GuildBattleBid>();
    icon->start();
    return icon;
}

double GuildBattleBid::timeLeftOf(const vo::main::WorldGameVO& r) const { return r.left_seconds; }

void GuildBattleBid::tick() {
    // With TIME_LEFT at 1 this announces and stores 0, so the check below hides the icon and frees
    // the timer key.
    setLeftTime(TIME_LEFT - 1);
    if (TIME_LEFT < 1) {
        hide();
        releaseTimer();
        return;
    }
    const auto r = record();
    if (!r) return;
    // 600 is still green, 599 is red.
    writeCountDown(*r, utils::GameFormat::getTimeStringBySecond(TIME_LEFT), TIME_LEFT >= 600);
}

}  // namespace game::module::gameUI::worldActivity::guildBattle
