#pragma once
// One training option of a partner, keyed by name.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::partners {

class CultivateSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CultivateSimpleVO, rt::Object)
public:
    rt::String name = rt::String::empty();

    rt::Value hashMapKey() const override { return rt::Value(name); }
    // A new CultivateSimpleVO copied by name from one reply object.
    static rt::Ref<CultivateSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
