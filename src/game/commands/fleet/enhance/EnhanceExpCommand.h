#pragma once
// "fleet/enhance_exp", always with auto_token and auto_cd: the books go to the fleet window, the
// ship briefs replace the ship list (the selected ship is looked up again by id, none when
// gone), and a present "cd.exp" goes to the window. Without a fleet window the model keys
// still apply. Briefs that are no list of ship records (commands::common::SHIP) keep the ship
// list; the common update has logged them.
#include "game/events/fleet/enhance/EnhanceExpEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class EnhanceExpCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::EnhanceExpEvent, game::common::ServiceList::ENHANCE_EXP> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance
