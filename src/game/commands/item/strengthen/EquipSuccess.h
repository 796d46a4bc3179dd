#pragma once
// What the forge's replies share: the success figures kept in the main model, the replacement
// of one owned piece, and the cool-down reload after a failed enhancement.
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::commands::item::strengthen {

// success_trend, success_interval and success_rate, those the reply has.
void storeSuccessFigures(const rt::Ref<rt::DynObject>& reply);
// Replaces the first entry of the main model's equipment with eq's role_item_id by eq (in the
// map's list, not yet told to anyone); gives the replaced entry's level, or eq's own level when
// the map did not hold it.
std::int64_t replaceInOwnedEquipment(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& eq);
// Stores a clone of the main model's equipment map, so its bindings hear of the change.
void publishOwnedEquipment();
// Both, in that order.
std::int64_t replaceOwnedEquipment(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& eq);
// "ERROR_EQUITMENT_ENHANCE_FAILED" (exactly): the cool-down list is fetched again on "main".
void reloadCoolDownsOnEnhanceFailure(const rt::Ref<rt::DynObject>& reply);
// The common start of a strengthening or degrading reply (to action): a failure reloads the
// cool-downs as above, a success stores its figures; gives the reply's "equipment", read as an
// equipment record (commands::common::EQUIPMENT, named by its role_item_id): null on a failure,
// without one, or with one that is none (refused with one failure logged under owner).
rt::Ref<vo::fleet::EquipmentRoleSimpleVO> equipmentOfReply(bool isSuccessful, const rt::Ref<rt::DynObject>& reply,
                                                           const char16_t* owner, const rt::String& action);

}  // namespace game::commands::item::strengthen
