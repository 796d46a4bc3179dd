#pragma once
// "discover/sail" (scope, role_map_id, certain, auto_cd, auto_token of the event; module id 0
// although the record names one). The current guide task (MainVO.taskID) is kept when the
// request is sent. A successful reply, in this order:
//   1. the last outcome on the main model locator is cleared (discoverReportData null,
//      discoverEvent / discoverEventDetail / discoverBattleID "");
//   2. the discovery guide steps learn the kept task (the first voyage's step is done);
//   3. "harbors" (FOUND_HARBORS: each row a harbour id or a harbour object with its harbor_id;
//      null, or none, is no finds):
//      discoverHarborList is emptied in place and takes the ids, in server order, waiting for
//      the discovery map; when there are any the home harbour keeps the discovery panel hidden.
//      A list with a row that names no harbour (0, a word, null, a list, an object without its
//      id) is refused whole, as the common update logs it: discoverHarborList keeps what it
//      held and the panel flag stays;
//   4. an "event" object: its event_name, detail and battle_id, as text ("" for a missing one),
//      become the outcome (a missing or empty kind is read as "nothing met" by the scene switch);
//   5. a "report" object is kept as discoverReportData unless the event is EVENT_HARBOR;
//   6. "maps" (a list) replace the owned treasure maps; 7. "scopes" (a list) the discovery
//      scopes; 8. "markets" the exchange's market trends (ExchangeReplyStore::storeMarkets:
//      trends that are no record of them are refused with one failure logged, the held stay);
//   9. the home harbour's scene switch starts (MainHarborManager::onDisCover).
// A failed reply changes nothing and starts no switch. The event's callFun runs with the reply
// in every case, and with the flag true only for a successful reply read whole (its "harbors"
// not refused). The reply's cool-downs ("cd") are the common update's.
#include <cstdint>

#include "game/commands/common/ReplyStep.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::discover {

class DiscoverSailCommand
    : public mvc::commands::RequestCommand<events::discover::DiscoverSailEvent,
                                           game::common::ServiceList::DISCOVER_SAIL> {
public:
    // The shape of a voyage's "harbors", as this command and the common update read it.
    static inline const common::ReplyShape FOUND_HARBORS = common::ReplyShape::ids(u"harbor_id").orNone();

    // "maps" and "scopes" of a reply (to action), each when it is there, into the item and main
    // models: lists of their records (common::TREASURE_MAP, by item_id; common::SCOPE, by
    // scope), one that is none refused with one failure logged under owner and the list held kept.
    static void storeMapsAndScopes(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

    // The guide task current when the request went out.
    std::uint32_t taskID() const { return _taskID; }

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    std::uint32_t _taskID = 0;
};

}  // namespace game::commands::discover
