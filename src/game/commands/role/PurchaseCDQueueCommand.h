#pragma once
// "role/purchase_cd_queue": buys one more queue of a cool-down; the reply's common state
// carries the change.
#include "game/events/role/PurchaseCDQueueEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class PurchaseCDQueueCommand : public mvc::commands::RequestCommand<events::role::PurchaseCDQueueEvent,
                                                                    game::common::ServiceList::PURCHASE_CD_QUEUE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
