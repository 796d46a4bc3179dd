#pragma once
// The harbour-boss model: the boss battle state and its ranking.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class BossModelLocator : public rt::Object, public rt::Singleton<BossModelLocator> {
    RT_CLASS(BossModelLocator, rt::Object)
public:
    explicit BossModelLocator(Token);

    rt::Ref<vo::boss::BossBattleVO> bossBattleVO;
    double bossLifeTimeDisplay = 1;

    // Whether the player's current harbour is one of the two boss harbours (28, 31).
    bool isBossHarbor() const;
    rt::Ref<utils::HashMap> getBossRankList(const rt::Value& ranks) const;
};

}  // namespace game::model
