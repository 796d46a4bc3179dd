#pragma once
// "mailbox/get_reports": the report page as the reply gives it, with the archive limit.
#include "game/events/information/report/GetReportsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::report {

class GetReportsCommand : public mvc::commands::RequestCommand<events::information::report::GetReportsEvent,
                                                               game::common::ServiceList::GET_REPORTS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::report
