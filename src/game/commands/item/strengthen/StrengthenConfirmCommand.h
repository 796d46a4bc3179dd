#pragma once
// "items/strengthen_confim": the strengthened piece replaces its entry in the main model's
// equipment (a clone, so its bindings hear of it) and becomes the piece in work; the strengthen
// tab plays the effect of the levels gained. A failed enhancement reloads the cool-downs.
#include "game/events/item/strengthen/StrengthenConfirmEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::strengthen {

class StrengthenConfirmCommand : public mvc::commands::RequestCommand<events::item::strengthen::StrengthenConfirmEvent, game::common::ServiceList::STRENGTHEN_CONFIM> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::strengthen
