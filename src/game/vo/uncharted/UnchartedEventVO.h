#pragma once
// An event of the uncharted areas, keyed by its text category.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::uncharted {

class UnchartedEventVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(UnchartedEventVO, rt::Object)
public:
    rt::String category = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new UnchartedEventVO from one source row (members copied by name).
    static rt::Ref<UnchartedEventVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::uncharted
