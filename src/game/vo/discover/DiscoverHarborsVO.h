#pragma once
// The harbours of the discovery and navigation data, in reply order.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::discover {

class DiscoverSimpleHarborVO;

class DiscoverHarborsVO : public rt::Object {
    RT_CLASS(DiscoverHarborsVO, rt::Object)
public:
    DiscoverHarborsVO();

    // DiscoverSimpleHarborVO
    rt::Ref<rt::Array> harbors;

    // One DiscoverSimpleHarborVO per row of the list as a server writes it (VOUtil::listAsWritten:
    // {} for an empty one, an object keyed by index), in index order; empty for no list.
    static rt::Ref<DiscoverHarborsVO> getInstanceByObject(const rt::Value& object);
    // The first harbour of the list with that harbor_id (the earlier of two), or null.
    rt::Ref<DiscoverSimpleHarborVO> getDiscoverSimpleHarborVOById(std::uint32_t value) const;
};

}  // namespace game::vo::discover
