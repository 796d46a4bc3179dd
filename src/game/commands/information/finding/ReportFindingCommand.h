#pragma once
// "mailbox/report_finding": the reply's "finding" replaces the miracle in every class holding
// it, and becomes the selected miracle (a second object built from the same row). A "finding"
// that is no miracle (common::FINDING, named by its id) is refused with one failure logged, and
// the miracles and the selection stay.
#include "game/events/information/finding/ReportFindingEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::finding {

class ReportFindingCommand
    : public mvc::commands::RequestCommand<events::information::finding::ReportFindingEvent,
                                           game::common::ServiceList::REPORT_FINDING> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::finding
