#include "game/model/RankModelLocator.h"

#include "game/vo/arena/RoleRankVO.h"
#include "rt/Singletons.h"

namespace game::model {

RT_DEFINE_CLASS(RankModelLocator, "game.model.RankModelLocator") {
    c.var(u"roleRankVO", &RankModelLocator::roleRankVO);
}

RankModelLocator& RankModelLocator::getInstance() {
    return *rt::Singletons::instance<RankModelLocator>([] { return rt::make<RankModelLocator>(); });
}

RankModelLocator::RankModelLocator() : roleRankVO(rt::make<vo::arena::RoleRankVO>()) {}
RankModelLocator::~RankModelLocator() = default;

}  // namespace game::model
