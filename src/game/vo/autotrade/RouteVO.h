#pragma once
// One automatic trade route. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::autotrade {

class RouteVO : public rt::Object {
    RT_CLASS(RouteVO, rt::Object)
public:
    // A new RouteVO copied by name from one reply object.
    static rt::Ref<RouteVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::autotrade
