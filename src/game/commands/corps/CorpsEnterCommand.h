#pragma once
// "corps/enter": the battle's data replaces the model's side, forts, ranking, nearby ships,
// props and effects (no merge), then, once the loader is idle, the player sees the battle: fort
// 0 opens the scene (or shows its outer map when it is open); another fort shows its inner map
// unless the server placed the player in a birth fort or at a fort without a living boss. The
// nearby ships ("roles") are a list of role records (common::ROLE): one that is none, or holds a
// row that is none, is refused with one failure logged, and the ships shown stay.
#include <cstdint>

#include "game/events/corps/CorpsEnterEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsEnterCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsEnterEvent, game::common::ServiceList::CORPS_ENTER> {
public:
    // What the player sees after the reply of a request for fortId.
    static void showCorps(std::uint32_t fortId);
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps
