#pragma once
// The guess history tab of the champion window: the server's ranking of a past contest's
// guesses (kuafu/vote_history into MainVO kuafuVoteHashMap, the contests into historyVoteList).
// Rows show placing numbers, bare names and servers; the featured entry its name and its server
// as the server sent it, under the caption "3400025".
#include "game/module/kuafushop/ChampionHistoryTab.h"

namespace game::module::kuafushop {

class ChampionGuessTab : public ChampionHistoryTab {
    RT_CLASS(ChampionGuessTab, ChampionHistoryTab)
public:
    ChampionGuessTab();

protected:
    void sendHistory(std::int32_t gid, bool isxin) override;
    bool guessRows() const override { return true; }
    void showFeatured(const vo::kuafu::KuafuRankVo& entry) override;
};

}  // namespace game::module::kuafushop
