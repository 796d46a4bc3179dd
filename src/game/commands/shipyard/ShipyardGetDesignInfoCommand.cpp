#include "game/commands/shipyard/ShipyardGetDesignInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard {

void ShipyardGetDesignInfoCommand::storeCatalogue(const char16_t* owner, const rt::String& action,
                                                  const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    const auto& model = model::ShipyardModelLocator::getInstance();
    if (data->hasOwn(u"stuffs")) model->sellShips->shipStuffsHashMap(model->getStuffHashMap(data->get(u"stuffs")));
    common::readReply(owner, {action, data}, u"designs", common::ReplyShape::rowsOf(common::DESIGN),
                      [&](const rt::Value& designs) { model->sellShips->shipDesignsHashMap(model->getDesignHashMap(designs)); });
}

void ShipyardGetDesignInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeCatalogue(u"ShipyardGetDesignInfoCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::shipyard
