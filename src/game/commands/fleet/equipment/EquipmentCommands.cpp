// The results of the fleet's equipment requests.
#include "game/commands/common/ReplyRecords.h"
#include "game/commands/fleet/equipment/AutoPutOnBestEquipmentCommand.h"
#include "game/commands/fleet/equipment/EquipmentReply.h"
#include "game/commands/fleet/equipment/EquipmentsCommand.h"
#include "game/commands/fleet/equipment/GetShipCommand.h"
#include "game/commands/fleet/equipment/PutOnEquipmentCommand.h"
#include "game/commands/fleet/equipment/TakeOffAllEquipmentCommand.h"
#include "game/commands/fleet/equipment/TakeOffEquipmentCommand.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"

namespace game::commands::fleet::equipment {

namespace {

using vo::shipyard::ShipSimpleVO;

rt::Value arrayOf(std::initializer_list<rt::Value> list) {
    auto a = rt::make<rt::Array>();
    for (const rt::Value& v : list) a->push(v);
    return rt::Value(a);
}

// Steps shared by the put-on and take-off results: the item put on (when takesSpare) leaves the
// spares, the item taken off joins them from the ship as the list held it, and the reply's ship
// is stored. A reply that names an item to take off but whose ship the list does not hold is
// left alone as a whole: taking the new item from the spares without returning the old one
// would lose it from the client's view. So is a reply whose "ship" is no ship record (logged
// under owner).
void wearResult(const rt::Ref<rt::DynObject>& data, bool takesSpare, const char16_t* owner, const rt::String& action) {
    rt::Value row;  // the reply's ship, read as a ship record
    const auto shape = common::ReplyShape::of(common::SHIP);
    if (!common::readReply(owner, {action, data}, u"ship", shape, [&](const rt::Value& ship) { row = ship; })) return;
    const bool hasShip = !row.isUndefined();
    const auto ship = hasShip ? ShipSimpleVO::getInstanceByObject(row) : nullptr;
    const bool takesOff = data->hasOwn(u"off_equip_id") && EquipmentReply::namesItem(data->get(u"off_equip_id"));
    const auto before = ship ? EquipmentReply::shipOf(ship->role_ship_id) : nullptr;
    if (takesOff && !before) {
        utils::Log::print(owner, u"the item taken off has no ship of the list; reply left alone", action);
        return;
    }
    const auto spares = EquipmentReply::spares();
    if (takesSpare && data->hasOwn(u"equip_id")) {
        const int i = EquipmentReply::indexOfItem(spares, EquipmentReply::idOf(data->get(u"equip_id")));
        if (i >= 0) spares->removeByIndex(i);
    }
    if (takesOff) {
        const int i = EquipmentReply::indexOfItem(before->equipments, EquipmentReply::idOf(data->get(u"off_equip_id")));
        if (i >= 0) spares->add(before->equipments->getValueByIndex(i));
    }
    EquipmentReply::publishSpares();
    if (hasShip) EquipmentReply::storeShip(row);
}

}  // namespace

void PutOnEquipmentCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) return wearResult(data, true, u"PutOnEquipmentCommand", RECORD.actionText());
    // Refused: the equipment tab has already turned its page's double-clicks off (and may hold a
    // dropped cell over a place); the spares as they were, assigned anew, redraw the page.
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (const auto spares = main->equipments()) main->equipments(rt::as<utils::HashMap>(spares->clone()));
}

void TakeOffEquipmentCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) wearResult(data, false, u"TakeOffEquipmentCommand", RECORD.actionText());
}

void TakeOffAllEquipmentCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    common::readReply(u"TakeOffAllEquipmentCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [](const rt::Value& row) {
                          const auto ship = ShipSimpleVO::getInstanceByObject(row);
                          const auto spares = EquipmentReply::spares();
                          if (const auto before = EquipmentReply::shipOf(ship->role_ship_id); before && before->equipments)
                              for (const rt::Value& item : before->equipments->arr()->items()) spares->add(item);
                          EquipmentReply::publishSpares();
                          EquipmentReply::storeShip(row);
                      });
}

void AutoPutOnBestEquipmentCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Spares that are no list of items keep the held ones (the common update has logged them).
    if (const auto spares = common::readShape(data->get(u"equipments"), common::ReplyShape::rowsOf(common::EQUIPMENT)); spares.read)
        main->equipments(main->getEquipmentsHashMap(spares.value));
    common::readReply(u"AutoPutOnBestEquipmentCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      EquipmentReply::storeShip);
}

rt::Ref<rt::DynObject> GetShipCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"role_ship_id", rt::Value(event().shipID));
    return p;
}

void GetShipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    common::readReply(u"GetShipCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [](const rt::Value& row) {
                          const auto& main = model::MainModelLocator::getInstance()->main;
                          const auto ship = ShipSimpleVO::getInstanceByObject(row);
                          auto ships = main->ships();
                          if (ships) {
                              const int i = ships->getIndexByHashData(rt::Value(ship));
                              if (i >= 0) ships->removeByKey(ship->hashMapKey(), rt::Value(ship));
                          }
                          main->ships(ships && ships->length() > 0 ? rt::as<utils::HashMap>(ships->clone()) : nullptr);
                          main->selectShip(ship);
                      });
}

void EquipmentsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"partners") || !data->get(u"partners").is<rt::Array>()) return;
    const auto& locator = model::PartnersModelLocator::getInstance();
    // A partner without its id cannot be keyed: it is left out.
    auto rows = rt::make<rt::Array>();
    for (const rt::Value& row : data->get(u"partners").as<rt::Array>()->items())
        if (auto o = row.as<rt::DynObject>(); o && !EquipmentReply::idOf(o->get(u"role_partner_id")).isEmpty()) rows->push(row);
    auto list = locator->getPartnersList(rt::Value(rows));
    list->sortOn(arrayOf({rt::Value(u"sort_job"), rt::Value(u"route_id"), rt::Value(u"rare")}),
                 arrayOf({rt::Value(double(rt::Array::NUMERIC)), rt::Value(double(rt::Array::NUMERIC)), rt::Value(double(rt::Array::DESCENDING))}));
    locator->partnersVO->partnersHashMap(list);
}

}  // namespace game::commands::fleet::equipment
