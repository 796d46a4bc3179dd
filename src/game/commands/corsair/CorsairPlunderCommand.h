#pragma once
// "corsair/plunder": the reply's battle id becomes the model's corsairBattle, which starts the sea map's plunder scene.
#include "game/common/ServiceList.h"
#include "game/events/corsair/CorsairPlunderEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corsair {

class CorsairPlunderCommand
    : public mvc::commands::RequestCommand<events::corsair::CorsairPlunderEvent, game::common::ServiceList::CORSAIR_PLUNDER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corsair
