#pragma once
// "navigate/get_harbors" for one sea region (is_include_scope, region_id), never from the kept
// list: a successful reply is handled like the discovery's harbour list
// (DiscoverGetHarborsCommand::applyHarborList, as a fresh reply) with the chart's region set to
// the requested one before the harbours, and the sea chart redraws its harbours (setUpdateHarbor)
// when it exists. It
// shares the "navigate1" requester with the discovery's list, so a new request of either closes
// the other's pending one.
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::discover {

class NavigateGetHarborsCommand
    : public mvc::commands::RequestCommand<events::discover::NavigateGetHarborsEvent,
                                           game::common::ServiceList::DISCOVER_GET_HARBORS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::discover
