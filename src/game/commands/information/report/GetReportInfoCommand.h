#pragma once
// "mailbox/report_read": the whole reply is the report, which the report panel opens unless it is a battle report (its
// row plays the battle back).
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::report {

class GetReportInfoCommand : public mvc::commands::RequestCommand<events::information::report::GetReportInfoEvent,
                                                                  game::common::ServiceList::GET_REPORT_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::report
