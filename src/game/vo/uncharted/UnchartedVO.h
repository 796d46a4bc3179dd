#pragma once
// An uncharted area, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::uncharted {

class UnchartedVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(UnchartedVO, rt::Object)
public:
    std::uint32_t id = 0;

    rt::Value hashMapKey() const override;
    // A new UnchartedVO from one source row (members copied by name).
    static rt::Ref<UnchartedVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::uncharted
