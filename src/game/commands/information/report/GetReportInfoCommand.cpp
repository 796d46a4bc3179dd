/*
 * Builds a ReportSimpleVO from the whole reply and opens it in ReportInfo according to its
 * category.
 */
#include "game/commands/information/report/GetReportInfoCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"

namespace game::commands::information::report {

void GetReportInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto report = vo::information::report::ReportSimpleVO::getInstanceByObject(rt::Value(data));
    // The category is read from the built record, so building comes first; a BATTLE report is
    // built and then dropped without a panel.
    if (report->category != vo::information::report::ReportSimpleVO::BATTLE)
        module::information::report::ReportInfo::show(report, false);
}

}  // namespace game::commands::information::report
