#pragma once
// One entry of the dictionary table, keyed by its text value.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::task {

class DictKeySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(DictKeySimpleVO, rt::Object)
public:
    rt::String value = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new DictKeySimpleVO from one source row (members copied by name).
    static rt::Ref<DictKeySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
