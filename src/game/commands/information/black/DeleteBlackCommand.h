/*
 * Ties DeleteBlackEvent to the DELETE_BLACK service through RequestCommand.
 */
#pragma once
// "mailbox/blacklist_delete": the player removed, the page back.
#include "game/events/information/black/DeleteBlackEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::black {

// The class overrides result alone, so the request's params are the ones the base class supplies.
class DeleteBlackCommand : public mvc::commands::RequestCommand<events::information::black::DeleteBlackEvent,
                                                                game::common::ServiceList::DELETE_BLACK> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::black
