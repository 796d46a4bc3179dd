#pragma once
// "corsair/getdata": each of "routes", "corsairs" and "enemies" the reply holds replaces its map of the corsair model whole and moves its stamp, "harbors" replaces the main model's harbour list and "buff" the inspire buff, in this order.
#include "game/common/ServiceList.h"
#include "game/events/corsair/CorsairGatDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corsair {

class CorsairGatDataCommand
    : public mvc::commands::RequestCommand<events::corsair::CorsairGatDataEvent, game::common::ServiceList::CORSAIR_GETDATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corsair
