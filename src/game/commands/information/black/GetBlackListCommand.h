/*
 * Ties GetBlackListEvent to the GET_BLACK_LIST service through RequestCommand.
 */
#pragma once
// "mailbox/blacklist": the blacklist page with its search text.
#include "game/events/information/black/GetBlackListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::black {

// No params override is declared, so what the request carries is decided by the base class.
class GetBlackListCommand : public mvc::commands::RequestCommand<events::information::black::GetBlackListEvent,
                                                                 game::common::ServiceList::GET_BLACK_LIST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::black
