/*
 * Creates the boss battle state with the singleton, tells from the main model whether the player
 * is in a boss harbour, and turns a ranking list into a map.
 */
#include "game/model/BossModelLocator.h"

#include "game/model/MainModelLocator.h"
#include "game/model/ModelLists.h"
#include "game/vo/boss/BossArenaSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"

namespace game::model {

RT_DEFINE_CLASS(BossModelLocator, "game.model.BossModelLocator") {
    c.var(u"bossBattleVO", &BossModelLocator::bossBattleVO)
        .var(u"bossLifeTimeDisplay", &BossModelLocator::bossLifeTimeDisplay);
}

BossModelLocator::BossModelLocator(Token) : bossBattleVO(rt::make<vo::boss::BossBattleVO>()) {}

bool BossModelLocator::isBossHarbor() const {
    // The harbour is looked up at each call, so the answer follows the player; without a main
    // state or a current harbour it is false.
    const auto& main = MainModelLocator::getInstance()->main;
    if (!main || !main->harbor()) return false;
    std::uint32_t id = main->harbor()->harbor_id;
    return id == 28 || id == 31;
}

rt::Ref<utils::HashMap> BossModelLocator::getBossRankList(const rt::Value& ranks) const {
    return ModelLists::build<vo::boss::BossArenaSimpleVO>(ranks);
}

}  // namespace game::model
