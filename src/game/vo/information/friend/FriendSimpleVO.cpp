/*
 * Leaves the parsing of a row to RoleVO and copies the resulting role into an entry of the friend
 * type, which registers no fields of its own.
 */
#include "game/vo/information/friend/FriendSimpleVO.h"

#include "game/utils/SuperCopyObject.h"
#include "game/vo/VOUtil.h"

namespace game::vo::information::friends {

RT_DEFINE_CLASS(FriendSimpleVO, "game.vo.information.friend.FriendSimpleVO") { c.constructible(); }

rt::Ref<FriendSimpleVO> FriendSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<FriendSimpleVO>(object);
    auto entry = rt::make<FriendSimpleVO>();
    utils::SuperCopyObject::getInstance()->copyToNewObject(main::RoleVO::getInstanceByObject(object), entry);
    return entry;
}

}  // namespace game::vo::information::friends
