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
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto ships = main->getShipsHashMap(shipBriefs);
    if (!ships) ships = rt::make<utils::HashMap>();
    main->keepSpiritStates(*ships, shipBriefs);
    vo::shipyard::ShipSimpleVO::sortList(*ships);
    return ships;
}

void FormationCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto& fleetModel = model::FleetModelLocator::getInstance();
    const auto& vo = fleetModel->formationVO;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Skills with a row that is no skill record are refused (logged) and the list shown stays.
    common::readReply(u"FormationCommand", {RECORD.actionText(), data}, u"skills", common::ReplyShape::rowsOf(common::SKILL),
                      [&](const rt::Value& skills) { main->selectSkillsList(main->getSelectSkillsList(skills, u"SF")); });
    if (data->hasOwn(u"formation_id")) vo->formation_id = rt::toUint32(data->get(u"formation_id"));
    // Formations that are none, or hold a row that is no formation, are refused (logged): the held list stays.
    common::readReply(u"FormationCommand", {RECORD.actionText(), data}, u"formations", common::ReplyShape::rowsOf(common::FORMATION).orNone(),
                      [&](const rt::Value& formations) { vo->formationList(fleetModel->getShowList(formations)); });
    // The briefs as the common update read them (and logged when it refused them): a list as a
    // server writes it, every row a ship; refused, the ships held stay.
    if (data->hasOwn(u"ship_briefs"))
        if (const auto briefs = common::readShape(data->get(u"ship_briefs"), common::ReplyShape::rowsOf(common::SHIP)); briefs.read) {
            auto ships = formationShips(briefs.value);
            if (ships->length() > 0) {
                module::fleet::formation::FormationTab::tempData() = rt::as<utils::HashMap>(ships->clone());
                main->ships(rt::as<utils::HashMap>(ships->clone()));
            }
        }
}

}  // namespace game::commands::fleet
