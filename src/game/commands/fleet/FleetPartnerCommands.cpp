// The results of the captain requests.
#include "game/commands/fleet/FleetPutOnPartnerCommand.h"
#include "game/commands/fleet/FleetTakeOffPartnerCommand.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/commands/fleet/equipment/EquipmentReply.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::commands::fleet {

namespace {

using equipment::EquipmentReply;

rt::Ref<utils::HashMap> partnerMap() {
    const auto& vo = model::PartnersModelLocator::getInstance()->partnersVO;
    if (!vo->partnersHashMap()) vo->partnersHashMap(rt::make<utils::HashMap>());
    return vo->partnersHashMap();
}

void publishPartners() {
    model::PartnersModelLocator::getInstance()->partnersVO->partnersHashMap(rt::as<utils::HashMap>(partnerMap()->clone()));
}

// The selected ship's captain back in the partner map, last and on no ship, when the reply's
// off_partner_id names it.
void returnCaptain(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"off_partner_id")) return;
    const auto ship = model::MainModelLocator::getInstance()->main->selectShip();
    const rt::String off = EquipmentReply::idOf(data->get(u"off_partner_id"));
    if (!ship || off.isEmpty() || off != ship->role_partner_id) return;
    auto map = partnerMap();
    map->removeByKey(rt::Value(off));
    if (!ship->partner) return;
    ship->partner->role_ship_id = u"0";
    map->add(rt::Value(ship->partner));
}

// The reply's "ship", read as a ship record: one that is none is refused (logged under owner) and
// the ships stay.
void storeShip(const char16_t* owner, const common::ReplyOf& reply) {
    common::readReply(owner, reply, u"ship", common::ReplyShape::of(common::SHIP), EquipmentReply::storeShip);
}

}  // namespace

void FleetPutOnPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) {
        returnCaptain(data);
        storeShip(u"FleetPutOnPartnerCommand", {RECORD.actionText(), data});
        if (data->hasOwn(u"role_partner_id")) partnerMap()->removeByKey(rt::Value(EquipmentReply::idOf(data->get(u"role_partner_id"))));
    }
    publishPartners();
}

void FleetTakeOffPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    returnCaptain(data);
    storeShip(u"FleetTakeOffPartnerCommand", {RECORD.actionText(), data});
    publishPartners();
}

}  // namespace game::commands::fleet
