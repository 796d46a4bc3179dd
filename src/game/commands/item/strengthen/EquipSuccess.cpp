/*
 * Holds the steps that several forge commands run on a reply. equipmentOfReply is the entry: it
 * splits failure from success and yields the piece, which the caller then hands to
 * replaceOwnedEquipment or to its two halves. The state behind all of this is the main model,
 * fetched anew in each function that touches it and checked for null.
 */
#include "game/commands/item/strengthen/EquipSuccess.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Constants.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::item::strengthen {

void storeSuccessFigures(const rt::Ref<rt::DynObject>& reply) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!reply || !main) return;
    // Each figure is guarded on its own, so a reply with only success_rate leaves the held trend
    // and interval alone.
    if (reply->hasOwn(u"success_trend")) main->equipSuccessTrend(rt::toString(reply->get(u"success_trend")));
    if (reply->hasOwn(u"success_interval")) main->equipSuccessInterval(rt::toUint32(reply->get(u"success_interval")));
    if (reply->hasOwn(u"success_rate")) main->equipSuccessRate(rt::toUint32(reply->get(u"success_rate")));
}

std::int64_t replaceInOwnedEquipment(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& eq) {
    // Starting from eq's own level makes a miss look like no change: a level 7 piece that is not
    // in the list gives 7.
    std::int64_t oldLevel = eq->level;
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto equipments = main ? main->equipments() : nullptr;
    if (!equipments || !equipments->arr()) return oldLevel;
    const auto& arr = equipments->arr();
    for (std::size_t i = 0; i < arr->length(); ++i) {
        auto e = arr->get(i).as<vo::fleet::EquipmentRoleSimpleVO>();
        if (e && e->role_item_id == eq->role_item_id) {
            // Read before the set below, after which the slot holds eq and the old level is gone.
            oldLevel = e->level;
            arr->set(i, rt::Value(eq));
            break;
        }
    }
    return oldLevel;
}

void publishOwnedEquipment() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto equipments = main ? main->equipments() : nullptr;
    // The list was changed in place, so the model still holds the same map object; the clone gives
    // the setter a different one.
    if (equipments) main->equipments(rt::as<utils::HashMap>(equipments->clone()));
}

std::int64_t replaceOwnedEquipment(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& eq) {
    const std::int64_t oldLevel = replaceInOwnedEquipment(eq);
    publishOwnedEquipment();
    return oldLevel;
}

void reloadCoolDownsOnEnhanceFailure(const rt::Ref<rt::DynObject>& reply) {
    auto error = reply ? reply->getAs<rt::DynObject>(u"error") : nullptr;
    // Failures of another type, or without an error object, cause no reload.
    if (!error || error->getString(u"type") != u"ERROR_EQUITMENT_ENHANCE_FAILED") return;
    mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN, rt::make<events::role::GetCDListEvent>());
}

rt::Ref<vo::fleet::EquipmentRoleSimpleVO> equipmentOfReply(bool isSuccessful, const rt::Ref<rt::DynObject>& reply,
                                                           const char16_t* owner, const rt::String& action) {
    if (!isSuccessful) {
        reloadCoolDownsOnEnhanceFailure(reply);
        return nullptr;
    }
    storeSuccessFigures(reply);
    // Stays null unless readReply accepts the record and runs the callback.
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> eq;
    common::readReply(owner, {action, reply}, u"equipment", common::ReplyShape::of(common::EQUIPMENT),
                      [&](const rt::Value& row) { eq = vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(row); });
    return eq;
}

}  // namespace game::commands::item::strengthen
