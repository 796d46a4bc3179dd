#pragma once
// "navigate/get_harbors" (with is_include_scope). A successful reply is kept whole as cacheData
// (stamped with the device time as "requestDataTime"); a request that is not the discovery's own
// (isFromDiscover false) and does not ignore the cache is answered from the kept reply while it
// is younger than CACHE_MS, judged on the loop's monotonic clock (the device clock may be moved).
// An answer from the cache sets the harbours, the chart's region, the treasure maps and the
// scopes again and calls the event's callFun with (true, the kept reply).
//
// applyHarborList is the reply handling the region request (NavigateGetHarborsCommand) shares:
// "harbors" become the main model's discoverHarborsVO, "cargoes" the exchange information with
// the fleet's harbour's specialties, "trades" / "valid_trades" / "cargo_spaces" the route lists
// and cargo spaces, a non-null "champion" the champion guild (those four only for a fresh
// reply), "maps" the item model's treasure maps and "scopes" the discovery scopes. Each key is
// read as its shape (common::replyStep): a list of objects, "cargo_spaces" a count, "champion"
// an object; a key of another shape is logged and leaves what the model held. The records among
// them are checked by their fields (common/ReplyRecords.h): a harbour is named by its harbor_id
// (DiscoverSimpleHarborVO), a good of "cargoes" by its id (CargolItemVO), a map by its item_id
// (ItemMapVO); a trade route (TradeSimpleVO) and a scope (DiscoverScopeItemVO) are named by no
// field and give one of their fields at least; the champion (GuildInfoVO) is named by no field,
// any object, one without a guild_id the champion of no company. A list with one row that is no
// such record is refused whole. A request that ignored the cache tells the sea chart
// (setUpdateHarbor). callFun runs after the reply, failed or not; a reply with a step that failed
// (a key refused, a redraw that threw) is not kept and reaches callFun as a failure.
// setNewDataTime refreshes the kept reply with the harbour list of an arrival.
#include <cstdint>
#include <optional>

#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/mvc/commands/RequestCommand.h"
#include "rt/String.h"

namespace game::commands::discover {

class DiscoverGetHarborsCommand
    : public mvc::commands::RequestCommand<events::discover::DiscoverGetHarborsEvent,
                                           game::common::ServiceList::DISCOVER_GET_HARBORS> {
public:
    // How long a kept reply answers (ms, strictly less).
    static constexpr double CACHE_MS = 60000;

    void execute(mvc::control::MvcEvent& event) override;

    // The last successful reply (null before one).
    static rt::Ref<rt::DynObject>& cacheData();
    // With a kept reply: its "harbors" and its time stamp become the arrival's.
    static void setNewDataTime(const rt::Value& harbors);
    // A reply's "auto_trades" (the reply to action): its "trades" and "valid_trades", each when
    // there as a list of objects, replace the kept reply's and become the main model's route
    // lists; one of another shape is logged and changes neither. Nothing before a first reply (or
    // for a value that is no object); the time stamp stays.
    static void setHarborsTradesInfoCache(const rt::Value& autoTrades, const rt::String& action);
    // The model side of a successful harbour-list reply (see above); isCache: an answer from the
    // kept reply (no exchange, routes, cargo spaces or champion). The chart's region
    // (NavigateBtnScene::region_id) becomes region, without one the fleet's harbour's, before the
    // harbours are stored, so the maps redrawing on them read the list's region. Each key is its
    // own step: one that throws or meets a value of another shape is logged and the others are
    // still applied. Answers whether every step went through.
    static bool applyHarborList(const rt::Ref<rt::DynObject>& data, bool isCache,
                                std::optional<std::uint32_t> region = std::nullopt);

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    void finish(bool isSuccessful, const rt::Ref<rt::DynObject>& data, bool isCache);
};

}  // namespace game::commands::discover
