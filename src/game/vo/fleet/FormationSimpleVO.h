#pragma once
// One fleet formation, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::fleet {

class FormationSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FormationSimpleVO, rt::Object)
public:
    std::uint32_t formation_id = 0;

    rt::Value hashMapKey() const override;
    // A new FormationSimpleVO from one source row (members copied by name).
    static rt::Ref<FormationSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
