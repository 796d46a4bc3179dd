/*
 * Handles the answer to a report deletion the way mail deletion does, but reads "reports" and
 * works on reportsVO.
 */
#include "game/commands/information/report/DeleteReportCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/report/ReportsVO.h"

namespace game::commands::information::report {

void DeleteReportCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A reply without "reports" ends here, before the text is shown.
    if (!isSuccessful || !steps::has(data, u"reports")) return;
    steps::reload(data, *model::InformationModelLocator::getInstance()->reportsVO, steps::PageFix::Keep);
    steps::resultText(u"190305");
}

}  // namespace game::commands::information::report
