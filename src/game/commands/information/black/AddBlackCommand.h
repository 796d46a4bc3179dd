/*
 * Ties AddBlackEvent to the ADD_BLACK_TO_LIST service through RequestCommand.
 */
#pragma once
// "mailbox/blacklist_add": the player added, the page back.
#include "game/events/information/black/AddBlackEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::black {

// Only the reply handling is overridden; the request's params stay those of the base class.
class AddBlackCommand : public mvc::commands::RequestCommand<events::information::black::AddBlackEvent,
                                                             game::common::ServiceList::ADD_BLACK_TO_LIST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::black
