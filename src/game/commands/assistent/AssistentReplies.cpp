#include "game/commands/assistent/AssistentReplies.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/IAssistent.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"

namespace game::commands::assistent::replies {

vo::assistent::AssistentVO& model() { return *model::AssistentModelLocator::getInstance()->assistentVO; }

void redeems(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"redeem_list")) return;
    const auto& locator = model::AssistentModelLocator::getInstance();
    model().assistentRedeemHashMap(locator->getAssistentRedeemHashMap(data->get(u"redeem_list")));
}

void missions(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"missions")) return;
    const auto& locator = model::AssistentModelLocator::getInstance();
    model().assistentTaskHashMap(locator->getAssistentTaskHashMap(data->get(u"missions")));
}

void roleActivity(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"role_activity")) return;
    // Read quietly: the common update has read the same points and logged them when refused.
    namespace reply = commands::common;
    const reply::ShapeRead points = reply::readShape(data->get(u"role_activity"), reply::ReplyShape::of(reply::ACTIVITY));
    if (points.read) model().roleActivityVO(vo::assistent::AssistentRoleActivityVO::getInstanceByObject(points.value));
}

void redrawCalendarOn(const rt::String& category) {
    const auto games = model().assistentGameList();
    if (!games) return;
    if (const auto& ui = game::common::Common::ui())
        if (const auto window = ui->iAssistent()) window->initCategory(category);
    model().assistentGameList(rt::as<utils::HashMap>(games->clone()));
}

}  // namespace game::commands::assistent::replies
