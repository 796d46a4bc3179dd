/*
 * Turns a server list into harbour objects and finds one of them by id. getInstanceByObject pushes
 * one object per row into the array the constructor made, and the lookup walks that array from the
 * front, so reply order decides between duplicates.
 */
#include "game/vo/discover/DiscoverHarborsVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "rt/Array.h"

namespace game::vo::discover {

RT_DEFINE_CLASS(DiscoverHarborsVO, "game.vo.discover.DiscoverHarborsVO") {
    c.var(u"harbors", &DiscoverHarborsVO::harbors).constructible();
}

DiscoverHarborsVO::DiscoverHarborsVO() : harbors(rt::make<rt::Array>()) {}

rt::Ref<DiscoverHarborsVO> DiscoverHarborsVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<DiscoverHarborsVO>(object);
    auto vo = rt::make<DiscoverHarborsVO>();
    if (const auto list = VOUtil::listAsWritten(object))
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->harbors->push(rt::Value(DiscoverSimpleHarborVO::getInstanceByObject(list->get(i))));
    return vo;
}

rt::Ref<DiscoverSimpleHarborVO> DiscoverHarborsVO::getDiscoverSimpleHarborVOById(std::uint32_t value) const {
    // harbors is a public member that can be replaced by name, so it may be null here despite the
    // constructor.
    if (!harbors) return nullptr;
    for (const rt::Value& entry : harbors->items())
        if (const auto harbor = entry.as<DiscoverSimpleHarborVO>(); harbor && harbor->harbor_id == value) return harbor;
    return nullptr;
}

}  // namespace game::vo::discover
