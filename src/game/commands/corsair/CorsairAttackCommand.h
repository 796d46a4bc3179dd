#pragma once
// "corsair/attack": the battle report of the reply's battle id is fetched and played at once.
#include "game/common/ServiceList.h"
#include "game/events/corsair/CorsairAttackEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corsair {

class CorsairAttackCommand
    : public mvc::commands::RequestCommand<events::corsair::CorsairAttackEvent, game::common::ServiceList::CORSAIR_ATTACK> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corsair
