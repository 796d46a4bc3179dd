#pragma once
// "mailbox/report_delete": the reports deleted, the page back, then the text "190305".
#include "game/events/information/report/DeleteReportEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::report {

class DeleteReportCommand : public mvc::commands::RequestCommand<events::information::report::DeleteReportEvent,
                                                                 game::common::ServiceList::DELETE_REPORT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::report
