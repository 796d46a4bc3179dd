#pragma once
// "shipyard/ship_buy" with ship_id (the event's design id). The bought ship, its selection, the
// closing of the windows and the new-ship notice are the common update's; the result reports
// the guide task that was current when the purchase was sent.
#include <cstdint>

#include "game/events/shipyard/shipbuilding/ShipBuyEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard {

class ShipBuyCommand : public mvc::commands::RequestCommand<events::shipyard::shipbuilding::ShipBuyEvent,
                                                            game::common::ServiceList::SHIP_BUY> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    std::int32_t _taskID = 0;
};

}  // namespace game::commands::shipyard
