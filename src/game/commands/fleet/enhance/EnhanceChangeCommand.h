#pragma once
// "fleet/enhance_change": the reply's ship is stored through the main model (completed from the
// static ship, in place of its entry, selected) and the change notice "420016" shown; a reply
// without ship does neither, and neither does one whose ship is no ship record
// (commands::common::SHIP), which is refused with one failure logged.
#include "game/events/fleet/enhance/EnhanceChangeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class EnhanceChangeCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::EnhanceChangeEvent, game::common::ServiceList::ENHANCE_CHANGE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance
