#pragma once
// "discover/sail" (scope, role_map_id, certain, auto_cd, auto_token of the event). A successful
// reply: the found harbours of its "harbors" (ids, in server order; an entry may also be a
// harbour object with harbor_id) become the main model locator's discoverHarborList, waiting to
// be presented by the discovery map, and the home harbour keeps the discovery panel hidden
// meanwhile; its "maps" replace the treasure maps and its "scopes" the discovery scopes. The
// reply's cool-downs ("cd") are the common update's. The event's callFun runs with the outcome,
// after a failure too.
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::discover {

class DiscoverSailCommand
    : public mvc::commands::RequestCommand<events::discover::DiscoverSailEvent,
                                           game::common::ServiceList::DISCOVER_SAIL> {
public:
    // "maps" and "scopes" of a reply, each when there, into the item and main models.
    static void storeMapsAndScopes(const rt::Ref<rt::DynObject>& data);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::discover
