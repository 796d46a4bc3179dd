/*
 * Reads a ship of a battle report from a decoded object and answers two lookups about it on
 * demand. The rarity is found through model in the static ship table, the captain through
 * role_ship_id in the report held by FightModelLocator. Neither result is cached, so a call
 * searches again and follows the table or report of that moment.
 */
#include "game/vo/battle/BattleShipVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/model/FightModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleShipVO, "game.vo.battle.BattleShipVO") {
    c.var(u"slot", &BattleShipVO::slot)
        .var(u"level", &BattleShipVO::level)
        .var(u"attack", &BattleShipVO::attack)
        .var(u"defence", &BattleShipVO::defence)
        .var(u"sailors", &BattleShipVO::sailors)
        .var(u"full_sailors", &BattleShipVO::full_sailors)
        .var(u"supply", &BattleShipVO::supply)
        .var(u"full_supply", &BattleShipVO::full_supply)
        .var(u"mp", &BattleShipVO::mp)
        .var(u"grade", &BattleShipVO::grade)
        .var(u"role_ship_id", &BattleShipVO::role_ship_id)
        .var(u"model", &BattleShipVO::model)
        .var(u"title", &BattleShipVO::title)
        .var(u"caption", &BattleShipVO::caption)
        .var(u"magic", &BattleShipVO::magic)
        .getter(u"rare", &BattleShipVO::rare)
        .getter(u"partner", &BattleShipVO::partner)
        .constructible();
}

std::int32_t BattleShipVO::rare() const {
    rt::Ref<utils::HashMap> ships;
    // A table that throws is logged and leaves ships null, so the getter answers 0 instead of
    // passing the exception on.
    try {
        ships = common::StaticData::getInstance()->shipsStaticData();
    } catch (const std::exception& e) {
        utils::Log::print(this, u"ship table not readable", e);
    }
    if (!ships) return 0;
    std::int32_t found = 0;
    // The scan does not stop at a match, which is what makes the last one count: with two rows of
    // this name and rarities 2 and 4, in that order, the result is 4.
    for (const rt::Value& v : ships->arr()->items())
        if (auto ship = v.as<shipyard::ShipSimpleVO>(); ship && ship->name == model) found = static_cast<std::int32_t>(ship->rare);
    return found;
}

rt::Ref<partners::PartnerSimpleVO> BattleShipVO::partner() const {
    const rt::Ref<BattleReportVO>& report = model::FightModelLocator::getInstance()->battleReportData;
    const rt::Ref<BattleOriginalVO> original = report ? report->original() : nullptr;
    if (!original) return nullptr;
    rt::Ref<shipyard::ShipSimpleVO> ship;
    // The order matters: the right side is searched second and may overwrite the left's find. A
    // side without a player or formation is skipped and does not end the search.
    for (const rt::Ref<BattlePlayerVO>& player : {original->leftPlayer, original->rightPlayer}) {
        if (!player || !player->formation) continue;
        // A miss leaves ship untouched, so a ship found on the left survives when the right does
        // not hold the id.
        if (auto onSide = player->formation->getValueByKey(rt::Value(role_ship_id)).as<shipyard::ShipSimpleVO>())
            ship = onSide;
    }
    if (!ship || !ship->partner) return nullptr;
    const rt::String& id = ship->partner->role_partner_id;
    // The id decides, not the object: a partner object can be present and still count as no
    // captain.
    if (id.isEmpty() || id == u"0") return nullptr;
    return ship->partner;
}

rt::Ref<BattleShipVO> BattleShipVO::getInstanceByObject(const rt::Value& object) { return read(object, BattleKeyPath()); }

rt::Ref<BattleShipVO> BattleShipVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleShipVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleShipVO>();
    vo->slot = P::integer(o, u"slot");
    vo->level = P::integer(o, u"level");
    vo->attack = P::integer(o, u"attack");
    vo->defence = P::integer(o, u"defence");
    vo->sailors = P::integer(o, u"sailors");
    // Read with whole, like mp below, because both fields are unsigned; the signed numbers go
    // through integer.
    vo->full_sailors = P::whole(o, u"full_sailors");
    vo->supply = P::integer(o, u"supply");
    // The one member read only when its key is present; otherwise it stays 0. The others are asked
    // for unconditionally.
    if (P::has(o, u"full_supply")) vo->full_supply = P::integer(o, u"full_supply");
    vo->mp = P::whole(o, u"mp");
    vo->grade = P::integer(o, u"grade");
    vo->role_ship_id = P::text(o, u"role_ship_id");
    vo->model = P::text(o, u"model");
    vo->title = P::text(o, u"title");
    vo->caption = P::text(o, u"caption");
    vo->magic = P::text(o, u"magic");
    return vo;
}

}  // namespace game::vo::battle
