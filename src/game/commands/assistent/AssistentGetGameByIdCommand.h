#pragma once
// "assistant/game": one running world game refreshed in the main model. The reply's game takes
// the place of the stored game of its category in worldGameHashMap (added at the end) and is
// set on the main model's property of its category; a boss game also becomes the boss model's
// boss, and the boss's appearance is announced. A game without a category is none; a "game"
// that is no world game record (common::WORLD_GAME, named by its game_id) is refused with one
// failure logged, and the stored games stay.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentGetGameByIdEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentGetGameByIdCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentGetGameByIdEvent,
                                           game::common::ServiceList::ASSISTENT_GAME> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
