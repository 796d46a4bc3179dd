/*
 * Moves parts of the assistant's replies into the one assistant data object held by the model
 * locator. Lists go through a shape check, are turned into maps by the locator and then replace
 * the held map through its setter, so a refused part leaves the old data in place. The calendar
 * step reads no reply and works on the held calendar alone.
 */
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

// Dereferenced without a check, so assistentVO must be set before a step that uses it runs.
vo::assistent::AssistentVO& model() { return *model::AssistentModelLocator::getInstance()->assistentVO; }

void redeems(const char16_t* owner, const common::ReplyOf& reply) {
    const auto& locator = model::AssistentModelLocator::getInstance();
    common::readReply(owner, reply, u"redeem_list", common::ReplyShape::rowsOf(common::REDEEM).orNone(),
                      [&](const rt::Value& offers) { model().assistentRedeemHashMap(locator->getAssistentRedeemHashMap(offers)); });
}

void missions(const char16_t* owner, const common::ReplyOf& reply) {
    const auto& locator = model::AssistentModelLocator::getInstance();
    common::readReply(owner, reply, u"missions", common::ReplyShape::rowsOf(common::ASSISTANT_TASK).orNone(),
                      [&](const rt::Value& tasks) { model().assistentTaskHashMap(locator->getAssistentTaskHashMap(tasks)); });
}

void roleActivity(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"role_activity")) return;
    // Read quietly: the common update has read the same points and logged them when refused.
    namespace reply = commands::common;
    const reply::ShapeRead points = reply::readShape(data->get(u"role_activity"), reply::ReplyShape::of(reply::ACTIVITY));
    // Refused points leave read false, and the held activity stays.
    if (points.read) model().roleActivityVO(vo::assistent::AssistentRoleActivityVO::getInstanceByObject(points.value));
}

void redrawCalendarOn(const rt::String& category) {
    const auto games = model().assistentGameList();
    if (!games) return;
    // The category is selected before the calendar is reassigned, so the redraw meets the new
    // selection. Without a UI manager or an open window only the selection is skipped.
    if (const auto& ui = game::common::Common::ui())
        if (const auto window = ui->iAssistent()) window->initCategory(category);
    model().assistentGameList(rt::as<utils::HashMap>(games->clone()));
}

}  // namespace game::commands::assistent::replies
