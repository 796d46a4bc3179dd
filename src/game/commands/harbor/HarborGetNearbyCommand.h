#pragma once
// "harbor/get_nearby": a successful reply's "roles" become the main model's nearby ships (and the
// harbour they belong to); a reply without them, or a failure, changes nothing. "roles" is a list
// of role records (common::ROLE): one that is none, or holds a row that is none, is refused with
// one failure logged, and the ships shown stay.
#include "game/events/harbor/HarborGetNearbyEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::harbor {

class HarborGetNearbyCommand
    : public mvc::commands::RequestCommand<events::harbor::HarborGetNearbyEvent,
                                           game::common::ServiceList::HARBOR_GET_NEARBY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::harbor
