#pragma once
// "discover/get_scope" (no parameters): a successful reply's "maps" become the item model's
// treasure maps and its "scopes" the main model's discoverScopesVO; the event's callFun runs
// with the outcome, after a failure too.
#include "game/events/discover/DiscoverGetDcopeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::discover {

class DiscoverGetDcopeCommand
    : public mvc::commands::RequestCommand<events::discover::DiscoverGetDcopeEvent,
                                           game::common::ServiceList::DISCOVER_GET_DCOPE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::discover
