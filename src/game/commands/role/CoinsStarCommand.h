#pragma once
// "role/purchase_star": buys a star of the coin purchase; a successful reply that holds "carts"
// becomes the main model's cartsVO. It shares "role8" with the cool-down list.
#include "game/events/role/CoinsStarEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class CoinsStarCommand : public mvc::commands::RequestCommand<events::role::CoinsStarEvent,
                                                              game::common::ServiceList::COINS_STAR_PURCHAS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
