#include "game/commands/discover/NavigateGetHarborsCommand.h"

#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/navigate/INavigate.h"
#include "rt/DynObject.h"

namespace game::commands::discover {

void NavigateGetHarborsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    DiscoverGetHarborsCommand::applyHarborList(data, false, event().region_id);
    if (const auto& ui = game::common::Common::ui())
        if (const auto chart = ui->iNavigate()) chart->setUpdateHarbor();
}

}  // namespace game::commands::discover
