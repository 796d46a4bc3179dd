#pragma once
// "mailbox/report_reward": the reports of the reply's "mail_ids" marked taken (the open report panel's too, which
// closes), then the text "190306". A reply without "mail_ids" changes nothing. "ERROR_ACQUIRE_EXCEED" asks the player
// and sends the same ids again with ignore_acquire_warn (mvc/commands/ConfirmResend.h, through the
// request template).
#include "game/events/information/report/RewardReportEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::report {

class RewardReportCommand : public mvc::commands::RequestCommand<events::information::report::RewardReportEvent,
                                                                 game::common::ServiceList::REPORT_REWARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::report
