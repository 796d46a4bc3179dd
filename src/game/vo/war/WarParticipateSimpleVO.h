#pragma once
// One harbour of the guild's current harbour war, keyed by its id in the static harbour table.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarParticipateSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(WarParticipateSimpleVO, rt::Object)
public:
    std::int32_t harbor_id = 0;
    rt::Value hashMapKey() const override { return rt::Value(harbor_id); }
    // harbor_id converted to an integer (0 when missing or not a number, a fraction truncated).
    static rt::Ref<WarParticipateSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
