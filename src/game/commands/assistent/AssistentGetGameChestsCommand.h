/*
 * Binds the chest-offer request's event and service entry to a result handler that stores nothing
 * itself: it hands the reply straight to the panel, and only after success.
 */
#pragma once
// "assistant/get_game_chests": the chest activity's offer, shown by its panel.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentGetGameChestsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentGetGameChestsCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentGetGameChestsEvent,
                                           game::common::ServiceList::ASSISTENT_GET_GAME_CHESTS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
