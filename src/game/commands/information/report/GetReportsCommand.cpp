/*
 * Reloads the shared reportsVO from a page reply and sets its archive limit in the callback.
 */
#include "game/commands/information/report/GetReportsCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/report/ReportsVO.h"

namespace game::commands::information::report {

void GetReportsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !steps::has(data, u"reports")) return;
    // Passes Keep where the mail list passes Raise. The callback holds data by reference, so it
    // must run before result returns.
    steps::reload(data, *model::InformationModelLocator::getInstance()->reportsVO, steps::PageFix::Keep, [&](auto&) {
        model::InformationModelLocator::getInstance()->reportsVO->max_archives =
            rt::toUint32(data->get(u"max_archives"));
    });
}

}  // namespace game::commands::information::report
