#pragma once
// "corsair/getdata": each of "routes", "corsairs" and "enemies" the reply holds replaces its map
// of the corsair model whole and moves its stamp, "harbors" replaces the main model's harbour list
// and "buff" the inspire buff, in this order. "harbors" (each named by its harbor_id,
// common::HARBOUR) and "enemies" (roles, by uid: common::ROLE) are lists of their records: one
// that is none, or holds a row that is none, is refused with one failure logged, and the list
// held stays.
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
