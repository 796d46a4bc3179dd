#pragma once
// "role/coins_dialog": the coin purchase dialog's data; a successful reply always becomes the
// main model's cartsVO.
#include "game/events/role/GetCoinsInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class GetCoinsInfoCommand
    : public mvc::commands::RequestCommand<events::role::GetCoinsInfoEvent, game::common::ServiceList::GET_COINS_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
