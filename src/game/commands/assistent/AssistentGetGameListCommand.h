#pragma once
// "assistant/games": the "game_list" entries of the list asked for, in reply order: the daily list
// holds the world-activity categories, the weekly list every other entry. isWeek is the request's
// own.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentGetGameListCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentGetGameListEvent,
                                           game::common::ServiceList::ASSISTENT_GAMES> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
