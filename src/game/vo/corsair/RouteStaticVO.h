#pragma once
// A corsair route, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::corsair {

class RouteStaticVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RouteStaticVO, rt::Object)
public:
    std::uint32_t id = 0;

    rt::Value hashMapKey() const override;
    // A new RouteStaticVO from one source row (members copied by name).
    static rt::Ref<RouteStaticVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corsair
