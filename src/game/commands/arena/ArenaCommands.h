#pragma once
// The three arena requests (registered by controls::ArenaController on Constants::MN_ARENA). The
// data and reward replies are copied into the arena model (vo::arena::ArenaVO::updataByInstance);
// a fight reply with a battle_id plays that battle back (is_chest_protected false when missing)
// and leaves the model alone. A failed reply changes nothing.
#include "game/events/arena/FightArenaEvent.h"
#include "game/events/arena/GetArenaDataEvent.h"
#include "game/events/arena/GetArenaRewardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::arena {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

class GetArenaDataCommand : public RequestCommand<events::arena::GetArenaDataEvent, ServiceList::GET_ARENA_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class GetArenaRewardCommand
    : public RequestCommand<events::arena::GetArenaRewardEvent, ServiceList::GET_ARENA_REWARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class FightArenaCommand : public RequestCommand<events::arena::FightArenaEvent, ServiceList::FIGHT_ARENA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::arena
