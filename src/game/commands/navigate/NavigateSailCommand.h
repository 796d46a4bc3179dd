#pragma once
// "navigate/sail" to a harbour of the current sea region (target_id, auto_cd, auto_token).
//
// A successful reply starts the voyage: the route from the departure harbour (the role's harbour
// when the request went out) to the target on the harbour graph, its length at the world map's
// speed rounded to hundredths and stretched by NavigateShip::getTimeGap, and the hand-over to the
// world map. Zoomed in, the ship starts at once; zoomed out, the map zooms in for one second and
// the ship starts on its "zoom_in_complete" (WorldManager::startAfterZoomIn: not at all when the
// player leaves the chart during the zoom). The event's isskip (and, in the application build,
// Common::IS_GO_TO_NEW_HARBOR, asked again when the zoom-in completes) skips the animation: the
// world map ends the voyage at once. A route the graph cannot give (a point without a big-map
// position) is a skipped voyage too.
//
// Without waiting for the animation the reply's voyage keys are read (readVoyageKeys). A failed
// reply changes nothing and starts nothing. The event's callFun (may be empty) is called last, in
// every case, with the success flag and the reply.
#include <cstdint>

#include "game/events/navigate/NavigateSailEvent.h"
#include "game/mvc/commands/RequestCommand.h"
#include "rt/Forward.h"

namespace game::commands::navigate {

class NavigateSailCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateSailEvent,
                                           game::common::ServiceList::NAVIGATE_SAIL> {
public:
    void execute(mvc::control::MvcEvent& event) override;

    // The voyage time in seconds of a route of big-map points (objects with x and y, the ship's
    // offset already added): its length over the world map's speed, rounded to two decimals,
    // then NavigateShip::getTimeGap. An empty route takes 0 s.
    static double voyageTime(const rt::Ref<rt::Array>& route, double speed);

    // The reply's voyage keys (the reply to action), each only when it is there and well formed:
    // "report" (an object) becomes MainModelLocator::navigateReportData, "ranks" (a list of rank
    // rows, common::RANK_ROW; anything else is refused with one failure logged under owner) the
    // boss ranking, "cargoes" (a list of goods, ExchangeReplyStore::readExchange: goods that are none
    // are refused with one failure logged under owner) a new MainVO::exchangeInfoVO from the whole
    // reply, whose specialties then become those of the target among the discovered harbours
    // (kept as built when it is not there).
    static void readVoyageKeys(const rt::Ref<rt::DynObject>& data, std::uint32_t targetID, const char16_t* owner,
                               const rt::String& action);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

    std::uint32_t _fromHarborId = 0;
    std::uint32_t _targetID = 0;
    bool _isskip = false;
};

}  // namespace game::commands::navigate
