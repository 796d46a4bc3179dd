#pragma once
// "assistant/take_game_chests": the purchase of the chest offer; what was bought comes through
// the common reward pop-ups, a refusal through the common error handling.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentTakeGameChestsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentTakeGameChestsCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentTakeGameChestsEvent,
                                           game::common::ServiceList::ASSISTENT_TAKE_GAME_CHESTS> {
protected:
    void result(bool, const rt::Ref<rt::DynObject>&) override {}
};

}  // namespace game::commands::assistent
