/*
 * Connects ReportReadCurrentPageEvent to the REPORT_READ_CURRENT_PAGE service entry through
 * RequestCommand's template arguments, and declares result as the one step specific to this
 * request.
 */
#pragma once
// "mailbox/report_set_read": the reports marked read, the page back.
#include "game/events/information/report/ReportReadCurrentPageEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::report {

class ReportReadCurrentPageCommand
    : public mvc::commands::RequestCommand<events::information::report::ReportReadCurrentPageEvent,
                                           game::common::ServiceList::REPORT_READ_CURRENT_PAGE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::report
