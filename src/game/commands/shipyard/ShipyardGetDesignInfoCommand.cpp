#include "game/commands/shipyard/ShipyardGetDesignInfoCommand.h"

#include "game/model/ShipyardModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard {

void ShipyardGetDesignInfoCommand::storeCatalogue(const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    const auto& model = model::ShipyardModelLocator::getInstance();
    if (data->hasOwn(u"stuffs")) model->sellShips->shipStuffsHashMap(model->getStuffHashMap(data->get(u"stuffs")));
    if (data->hasOwn(u"designs")) model->sellShips->shipDesignsHashMap(model->getDesignHashMap(data->get(u"designs")));
}

void ShipyardGetDesignInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeCatalogue(data);
}

}  // namespace game::commands::shipyard
