/*
 * Pairs ArchiveReportEvent with the ARCHIVE_REPORT service entry as template arguments of
 * RequestCommand, leaving result, the handling of the reply, as the one member declared here.
 */
#pragma once
// "mailbox/report_archive": the reports archived, the page back.
#include "game/events/information/report/ArchiveReportEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::report {

class ArchiveReportCommand : public mvc::commands::RequestCommand<events::information::report::ArchiveReportEvent,
                                                                  game::common::ServiceList::ARCHIVE_REPORT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::report
