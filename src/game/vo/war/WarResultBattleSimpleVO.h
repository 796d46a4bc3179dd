#pragma once
// A member's final standing in a watched harbour war: the sailors left and the duels won.
// Keyed by the member's id.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarResultBattleSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(WarResultBattleSimpleVO, rt::Object)
public:
    rt::String user_id;
    std::int32_t sailors = 0;
    std::int32_t wins = 0;
    rt::Value hashMapKey() const override { return rt::Value(user_id); }
    // The three fields from the same-named keys, without presence tests.
    static rt::Ref<WarResultBattleSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
