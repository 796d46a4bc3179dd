#pragma once
// The harbours of the discovery and navigation data, in reply order.
#include "rt/Reflection.h"

namespace rt {
class Array;
}

namespace game::vo::discover {

class DiscoverHarborsVO : public rt::Object {
    RT_CLASS(DiscoverHarborsVO, rt::Object)
public:
    DiscoverHarborsVO();
    ~DiscoverHarborsVO() override;

    // DiscoverSimpleHarborVO
    rt::Ref<rt::Array> harbors;

    // One DiscoverSimpleHarborVO per element of the list (empty for no list).
    static rt::Ref<DiscoverHarborsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::discover
