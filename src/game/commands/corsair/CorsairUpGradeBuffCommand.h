#pragma once
// "corsair/upgrade_buff": the reply's buff replaces the inspire buff of the corsair model.
#include "game/common/ServiceList.h"
#include "game/events/corsair/CorsairUpGradeBuffEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corsair {

class CorsairUpGradeBuffCommand
    : public mvc::commands::RequestCommand<events::corsair::CorsairUpGradeBuffEvent, game::common::ServiceList::CORSAIR_UPGRADE_BUFF> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corsair
