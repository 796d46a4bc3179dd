#pragma once
// One target harbour of the guild in a harbour war: the war on it, whether it is the guild's
// current target and the harbour (0 for a target without one). Keyed by war_id.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarTargetSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(WarTargetSimpleVO, rt::Object)
public:
    std::int32_t war_id = 0;
    bool selected = false;
    std::int32_t harbor_id = 0;
    rt::Value hashMapKey() const override { return rt::Value(war_id); }
    // A new target, the three keys converted without a presence test.
    static rt::Ref<WarTargetSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
