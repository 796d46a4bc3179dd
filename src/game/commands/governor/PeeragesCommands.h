#pragma once
// The five peerage requests (registered by controls::GovernorController on
// Constants::MN_GOVERNOR), applied to the peerage model (GovernorModelLocator::peeragesVO) key by
// key, each only when the reply has it:
//   peerages: is_allow_promote, is_story_complete, report_left_seconds, salary_left_seconds,
//     entertain_golds, entertain_reputation, report_types, then the refresh signal when the reply
//     had is_allow_promote or salary_left_seconds;
//   salary, report, promote: is_allow_promote, salary_left_seconds, the refresh signal (as
//     above), report_left_seconds, report_types;
//   entertain: entertain_golds, entertain_reputation.
// A failed reply changes nothing; a salary refused with "ERROR_ACQUIRE_EXCEED" asks the player
// and, confirmed, is sent again with ignore_acquire_warn true (the request road's own step).
#include "game/events/governor/GetPeeragesEvent.h"
#include "game/events/governor/PeerageSalaryEvent.h"
#include "game/events/governor/PeeragesEntertainEvent.h"
#include "game/events/governor/PeeragesPromoteEvent.h"
#include "game/events/governor/PeeragesReportEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::governor {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

class GetPeeragesCommand : public RequestCommand<events::governor::GetPeeragesEvent, ServiceList::GET_PEERAGES> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class PeerageSalaryCommand : public RequestCommand<events::governor::PeerageSalaryEvent, ServiceList::PEERAGES_SALARY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class PeeragesPromoteCommand
    : public RequestCommand<events::governor::PeeragesPromoteEvent, ServiceList::PEERAGES_PROMOTE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class PeeragesReportCommand : public RequestCommand<events::governor::PeeragesReportEvent, ServiceList::PEERAGES_REPORT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class PeeragesEntertainCommand
    : public RequestCommand<events::governor::PeeragesEntertainEvent, ServiceList::PEERAGES_ENTERTAIN> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::governor
