/*
 * Turns a reply's stuffs and designs into the shipyard model's maps. The work sits in the static
 * storeCatalogue, so that the construct command can store its own reply the same way under its own
 * name.
 */
#include "game/commands/shipyard/ShipyardGetDesignInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard {

void ShipyardGetDesignInfoCommand::storeCatalogue(const char16_t* owner, const rt::String& action,
                                                  const rt::Ref<rt::DynObject>& data) {
    const auto& model = model::ShipyardModelLocator::getInstance();
    const common::ReplyOf reply{action, data};
    // Each list has its own read, and the outcome of this one is not checked before the designs
    // are read, so a reply may carry either list alone.
    common::readReply(owner, reply, u"stuffs", common::ReplyShape::rowsOf(common::STUFF).orNone(), [&](const rt::Value& stuffs) {
        model->sellShips->shipStuffsHashMap(model->getStuffHashMap(stuffs));
    });
    common::readReply(owner, reply, u"designs", common::ReplyShape::rowsOf(common::DESIGN).orNone(), [&](const rt::Value& designs) {
        model->sellShips->shipDesignsHashMap(model->getDesignHashMap(designs));
    });
}

void ShipyardGetDesignInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeCatalogue(u"ShipyardGetDesignInfoCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::shipyard
