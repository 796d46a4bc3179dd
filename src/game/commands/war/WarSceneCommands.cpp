#include "game/commands/war/WarSceneCommands.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/WarModelLocator.h"
#include "game/module/war/IWar.h"
#include "game/module/war/WarOpener.h"
#include "rt/DynObject.h"

namespace game::commands::war {

bool applyPrepareInfo(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"prepare_info")) return false;
    model::WarModelLocator::getInstance()->initPrepareInfoHandler(data->get(u"prepare_info"));
    return true;
}

void redrawWarScene() {
    const auto& ui = common::Common::ui();
    if (const auto war = ui ? ui->iWar() : nullptr) war->initData();
}

void WarParticipateDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (applyPrepareInfo(isSuccessful, data)) module::war::showWar();
}

}  // namespace game::commands::war
