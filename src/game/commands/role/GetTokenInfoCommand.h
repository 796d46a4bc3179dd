#pragma once
// "role/purchase_token_dialog": the token purchase dialog's data; a successful reply always
// becomes the main model's cartsVO.
#include "game/events/role/GetTokenInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class GetTokenInfoCommand : public mvc::commands::RequestCommand<events::role::GetTokenInfoEvent,
                                                                 game::common::ServiceList::GET_ROLE_TOKEN_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
