/*
 * Sends a prop use unless the preparation count-down runs, then writes the reply into the corps
 * model. The guard in execute stands before the base class call, so a refused use sends nothing. A
 * successful reply is stored in a fixed order that ends by closing the target choice.
 */
#include "game/commands/corps/CorpsUsePropsCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Lang.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/net/ResultManager.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::commands::corps {

void CorpsUsePropsCommand::execute(mvc::control::MvcEvent& e) {
    if (module::corps::CorpsInfo::PREPARE_SECONDS > 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(game::common::lang(u"3000151")), u"");
        return;
    }
    RequestCommand::execute(e);
}

void CorpsUsePropsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto model = model::CorpsModelLocator::getInstance();
    const auto& corpsVO = model->corpsVO;
    common::readReply(u"CorpsUsePropsCommand", {RECORD.actionText(), data}, u"props",
                      common::ReplyShape::rowsOf(common::CORPS_PROP).orNone().withoutEmptyRows(),
                      [&](const rt::Value& props) { corpsVO->propsHashMap(model->getPropsList(props)); });
    // The role the prop took effect on; one that is no role keeps the one shown.
    common::readReply(u"CorpsUsePropsCommand", {RECORD.actionText(), data}, u"target", common::ReplyShape::of(common::ROLE),
                      [&](const rt::Value& target) { corpsVO->effectRoleVO(vo::main::RoleVO::getInstanceByObject(target)); });
    if (data->hasOwn(u"corps")) {
        // The whole reply is stored, not just its "corps" part, and before initEnterData, which is
        // given no argument.
        corpsVO->responseTempData = rt::Value(data);
        model->initEnterData();
    }
    // Reached after a successful reply even when its props or target were refused; a failed
    // request has returned above and keeps the prop selected.
    corpsVO->selectCorpsPropVO(nullptr);
}

}  // namespace game::commands::corps
