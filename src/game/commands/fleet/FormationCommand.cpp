#include "game/commands/fleet/FormationCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::fleet {

rt::Ref<utils::HashMap> FormationCommand::formationShips(const rt::Value& shipBriefs) {
    auto briefs = shipBriefs.as<rt::Array>();
    auto kept = rt::make<rt::Array>();
    if (briefs)
        for (const rt::Value& b : briefs->items()) {
            auto row = b.as<rt::DynObject>();
            if (row && !rt::toString(row->get(u"role_ship_id")).isEmpty() && !row->get(u"role_ship_id").isNullish())
                kept->push(b);
        }
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto ships = main->getShipsHashMap(rt::Value(kept));
    if (!ships) ships = rt::make<utils::HashMap>();
    main->keepSpiritStates(*ships, rt::Value(kept));
    vo::shipyard::ShipSimpleVO::sortList(*ships);
    return ships;
}

void FormationCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto& fleetModel = model::FleetModelLocator::getInstance();
    const auto& vo = fleetModel->formationVO;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (data->hasOwn(u"skills")) main->selectSkillsList(main->getSelectSkillsList(data->get(u"skills"), u"SF"));
    if (data->hasOwn(u"formation_id")) vo->formation_id = rt::toUint32(data->get(u"formation_id"));
    // Formations that are none, or hold a row that is no formation, are refused (logged): the held list stays.
    common::readReply(u"FormationCommand", {RECORD.actionText(), data}, u"formations", common::ReplyShape::rowsOf(common::FORMATION),
                      [&](const rt::Value& formations) { vo->formationList(fleetModel->getShowList(formations)); });
    if (data->hasOwn(u"ship_briefs")) {
        auto ships = formationShips(data->get(u"ship_briefs"));
        if (ships->length() > 0) {
            module::fleet::formation::FormationTab::tempData() = rt::as<utils::HashMap>(ships->clone());
            main->ships(rt::as<utils::HashMap>(ships->clone()));
        }
    }
}

}  // namespace game::commands::fleet
