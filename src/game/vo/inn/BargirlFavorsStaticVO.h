#pragma once
// One favour level of the bar girl, keyed by the level.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::inn {

class BargirlFavorsStaticVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BargirlFavorsStaticVO, rt::Object)
public:
    std::uint32_t level = 0;

    rt::Value hashMapKey() const override;
    // A new BargirlFavorsStaticVO from one source row (members copied by name).
    static rt::Ref<BargirlFavorsStaticVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
