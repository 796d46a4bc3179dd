/*
 * Sets up the shared history tab for guesses: the constructor names the two data properties and
 * the caption the base works with, and the overrides send the vote history request and fill the
 * featured entry.
 */
#include "game/module/kuafushop/ChampionGuessTab.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuVoteHistoryEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/kuafu/KuafuRankVo.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(ChampionGuessTab, "game.module.kuafushop.ChampionGuessTab") { c.constructible(); }

ChampionGuessTab::ChampionGuessTab() : ChampionHistoryTab(u"kuafuVoteHashMap", u"historyVoteList", u"3400025") {
    setName(u"championGuessTab");
}

void ChampionGuessTab::sendHistory(std::int32_t gid, bool isxin) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_KUAFUSHOP,
                                                    rt::make<events::kuafu::KuafuVoteHistoryEvent>(gid, isxin));
}

// Nickname and server go into the texts unchanged, with nothing added around them.
void ChampionGuessTab::showFeatured(const vo::kuafu::KuafuRankVo& entry) {
    pname->setText(entry.nickname);
    servername->setText(entry.server);
}

}  // namespace game::module::kuafushop
