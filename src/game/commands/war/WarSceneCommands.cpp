#include "game/commands/war/WarSceneCommands.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/WarModelLocator.h"
#include "game/module/war/IWar.h"
#include "game/module/war/WarOpener.h"
#include "rt/DynObject.h"

namespace game::commands::war {

bool applyPrepareInfo(bool isSuccessful, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"prepare_info")) return false;
    // A "prepare_info" that is no object is refused with one failure logged; the scene still
    // shows (or redraws) what the model holds.
    common::readReply(u"WarSceneCommand", {action, data}, u"prepare_info", common::ReplyShape::Object,
                      [&](const rt::Value& info) { model::WarModelLocator::getInstance()->initPrepareInfoHandler(action, info); });
    return true;
}

void redrawWarScene() {
    const auto& ui = game::common::Common::ui();
    if (const auto war = ui ? ui->iWar() : nullptr) war->initData();
}

void WarParticipateDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (applyPrepareInfo(isSuccessful, RECORD.actionText(), data)) module::war::showWar();
}

}  // namespace game::commands::war
