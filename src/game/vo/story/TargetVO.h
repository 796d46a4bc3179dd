#pragma once
// An attack target of a fort, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::story {

class TargetVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(TargetVO, rt::Object)
public:
    std::uint32_t target_id = 0;

    rt::Value hashMapKey() const override;
    // A new TargetVO from one source row (members copied by name).
    static rt::Ref<TargetVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
