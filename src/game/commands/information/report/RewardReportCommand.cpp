/*
 * Marks rewarded reports as taken in two places, the record held by an open ReportInfo panel and
 * the records in reportsVO, then shows a text.
 */
#include "game/commands/information/report/RewardReportCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/utils/IHashMap.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "rt/Array.h"

namespace game::commands::information::report {

void RewardReportCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !steps::has(data, u"mail_ids")) return;
    if (auto panel = module::information::report::ReportInfo::instance()) {
        if (panel->_reVo) panel->_reVo->is_taken = true;
        panel->mouseClickHandler(nullptr);
    }
    const auto& reports = model::InformationModelLocator::getInstance()->reportsVO;
    if (const auto list = reports->dataList()) {
        // If "mail_ids" is not an array no record is marked, but the list is still set again and
        // the text still shown.
        if (auto ids = data->get(u"mail_ids").as<rt::Array>()) {
            for (const rt::Value& id : ids->items()) {
                // Ids are converted to uint32 for the lookup, and one with no record is skipped:
                // for ids 7 and 9 with 7 alone in the list, 7 is marked.
                if (auto report =
                        list->getValueByKey(rt::Value(rt::toUint32(id))).as<vo::information::report::ReportSimpleVO>())
                    report->is_taken = true;
            }
        }
        // Cloned after the loop, so the setter receives a new map object with the flags already
        // set.
        reports->dataList(list->clone());
    }
    steps::resultText(u"190306");
}

}  // namespace game::commands::information::report
