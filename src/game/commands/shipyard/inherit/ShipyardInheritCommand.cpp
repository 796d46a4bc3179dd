#include "game/commands/shipyard/inherit/ShipyardInheritCommand.h"

#include "game/model/ShipyardModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::inherit {

void ShipyardInheritCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"ships")) return;
    const auto ships = data->get(u"ships");
    if (!ships.as<rt::Array>()) {
        utils::Log::print(u"shipyard", u"shipyard/inherit", u"reply's ships is no list");
        return;
    }
    const auto& locator = model::ShipyardModelLocator::getInstance();
    locator->sellShips->shipInheritHashMap(locator->getInheritHashMap(ships));
}

}  // namespace game::commands::shipyard::inherit
