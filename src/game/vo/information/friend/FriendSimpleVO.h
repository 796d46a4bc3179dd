#pragma once
// A friend or a blacklisted player: a role, keyed by its uid.
#include "game/vo/main/RoleVO.h"

namespace game::vo::information::friends {

class FriendSimpleVO : public game::vo::main::RoleVO {
    RT_CLASS(FriendSimpleVO, game::vo::main::RoleVO)
public:
    // A role built from the object, every field copied into a new entry.
    static rt::Ref<FriendSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::friends
