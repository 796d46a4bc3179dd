/*
 * Creates the ranking value object together with its model, so roleRankVO is set from construction
 * on.
 */
#include "game/model/RankModelLocator.h"

#include "game/vo/rank/RoleRankVO.h"

namespace game::model {

RT_DEFINE_CLASS(RankModelLocator, "game.model.RankModelLocator") {
    c.var(u"roleRankVO", &RankModelLocator::roleRankVO);
}

RankModelLocator::RankModelLocator(Token) : roleRankVO(rt::make<vo::rank::RoleRankVO>()) {}

}  // namespace game::model
