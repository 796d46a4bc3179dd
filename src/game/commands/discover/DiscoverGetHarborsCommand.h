#pragma once
// "navigate/get_harbors" (with is_include_scope): a successful reply is kept whole as cacheData
// (stamped with the device time as "requestDataTime"), its "harbors" become the main model's
// discoverHarborsVO (its "cargoes" the exchange information with the fleet's harbour's
// specialties, its "trades" / "valid_trades" / "cargo_spaces" the main model's route lists and
// cargo spaces, its "champion" the champion guild) and the chart's region is the fleet's
// harbour's; a request that ignored the cache tells the sea chart (setUpdateHarbor). The event's callFun runs after the reply, failed
// or not. setNewDataTime refreshes the kept reply with the harbour list of an arrival. Answering
// from the kept reply comes with the discovery.
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::discover {

class DiscoverGetHarborsCommand
    : public mvc::commands::RequestCommand<events::discover::DiscoverGetHarborsEvent,
                                           game::common::ServiceList::DISCOVER_GET_HARBORS> {
public:
    // The last successful reply (null before one).
    static rt::Ref<rt::DynObject>& cacheData();
    // With a kept reply: its "harbors" and its time stamp become the arrival's.
    static void setNewDataTime(const rt::Value& harbors);
    // A reply's "auto_trades": its "trades" and "valid_trades", each when there, replace the
    // kept reply's and become the main model's route lists. Nothing before a first reply (or for
    // a value that is no object); the time stamp stays.
    static void setHarborsTradesInfoCache(const rt::Value& autoTrades);

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::discover
