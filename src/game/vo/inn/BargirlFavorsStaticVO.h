#pragma once
// One favour level of the bar girl, keyed by the level.
#include <cstdint>

#include "rt/Reflection.h"

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::inn {

class BargirlFavorsStaticVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BargirlFavorsStaticVO, rt::Object)
public:
    std::uint32_t level = 0;
    // Chooses the favour tip's text (below 2 or not).
    std::uint32_t miracle_rare = 0;
    rt::String title = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new BargirlFavorsStaticVO from one source row (members copied by name).
    static rt::Ref<BargirlFavorsStaticVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
