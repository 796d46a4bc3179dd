/*
 * Writes an enter reply into the shared battle model, then picks the view from that model. The
 * order matters because showCorps reads the current fort from the model, not from the reply. The
 * requested fort id only separates the plain enter (0) from a move to a fort.
 */
#include "game/commands/corps/CorpsEnterCommand.h"

#include "game/commands/corps/CorpsReplySteps.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/CorpsOpener.h"
#include "game/module/corps/ICorps.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::commands::corps {

void CorpsEnterCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto model = model::CorpsModelLocator::getInstance();
    const auto& corpsVO = model->corpsVO;
    corpsVO->responseTempData = rt::Value(data);
    if (data->hasOwn(u"prepare_seconds")) corpsVO->prepare_seconds(rt::toInt32(data->get(u"prepare_seconds")));
    // The enter reply replaces what it carries; the merge of initEnterData is for the others.
    if (auto c = steps::battleOf(data)) {
        corpsVO->corpsInfoVO(vo::corps::CorpsInfoVO::getInstanceByObject(rt::Value(c)));
        model->takeLists(u"CorpsEnterCommand", RECORD.actionText() + u" corps", c, model::CorpsModelLocator::Lists::Replace);
    }
    const std::uint32_t fortId = event().fort_id;
    const auto& res = game::common::CommonNew::res();
    // The id is captured by value and showCorps is static, so the callback does not depend on this
    // command still existing. Without a loader the view is shown at once.
    if (res)
        res->load([fortId] { showCorps(fortId); });
    else
        showCorps(fortId);
}

void CorpsEnterCommand::showCorps(std::uint32_t fortId) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const bool inScene = main && main->nowScene() == game::common::SceneName::CORPS;
    const auto& ui = game::common::Common::ui();
    auto scene = ui ? ui->iCorps() : nullptr;
    // Both the scene name and the scene object are needed to switch maps; if either is missing,
    // the scene is opened instead and the fort id is not used.
    if (!inScene || !scene) {
        module::corps::showCorps(false);
        return;
    }
    if (fortId == 0) {
        scene->enterOutFort();
        return;
    }
    // This is the fort the model places the player in, which can differ from the one requested;
    // with none, the view stays as it is.
    auto fort = model::CorpsModelLocator::getInstance()->corpsVO->currentFort();
    if (!fort) return;
    // For example, a request for fort 3 whose boss has life 0 shows the outer map, and life 1
    // shows the inner one unless it is a birth fort. The null test must precede the life test.
    if (fort->isBirthFort() || !fort->boss || fort->boss->life <= 0)
        scene->enterOutFort();
    else
        scene->enterInnerFort();
}

}  // namespace game::commands::corps
