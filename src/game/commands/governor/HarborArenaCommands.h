#pragma once
// The two harbour arena requests (registered by controls::GovernorController on
// Constants::MN_GOVERNOR). The arena reply replaces the ladder ("ranks", a new map, so always
// announced) and then the rival ("rival"), each only when the reply has it, read as entries of
// the ladder (common::ARENA_RANK, named by their rank): a ladder with a row that is none, or a
// rival that is none, is refused with one failure logged and the held one stays; a null rival is
// none. A challenge reply with a battle_id plays that battle back. A failed reply changes
// nothing.
#include "game/events/governor/GetHarborArenaEvent.h"
#include "game/events/governor/HarborChallengeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::governor {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

class GetHarborArenaCommand
    : public RequestCommand<events::governor::GetHarborArenaEvent, ServiceList::GET_HARBOR_ARENA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class HarborChallengeCommand
    : public RequestCommand<events::governor::HarborChallengeEvent, ServiceList::HARBOR_CHALLENGE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::governor
