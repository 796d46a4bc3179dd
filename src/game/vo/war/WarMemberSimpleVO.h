#pragma once
// A guild member taking part in a harbour war: the harbour at which the member's fleet stands
// (-1 when the reply names none) and the member's role. Keyed by the role's uid (null without
// a role).
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarMemberSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(WarMemberSimpleVO, rt::Object)
public:
    WarMemberSimpleVO();

    std::int32_t harbor_id = -1;
    rt::Ref<main::RoleVO> role;
    rt::Value hashMapKey() const override;
    // A new member: harbor_id and role each only when the element holds the key itself.
    static rt::Ref<WarMemberSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
