#pragma once
// The two declaration requests of the governor window's harbour war tab (registered by
// controls::GovernorController on Constants::MN_GOVERNOR). "war/get_data" stores, each only
// when the reply holds it: the offered harbours, the war's calendar entries, the world
// activities (then evaluated again, which refreshes the HUD's war icons), the declaration state
// and the war log; "war/declare_war" the declaration state and the log. A list that is empty
// or no list keeps what the model held; the harbours (each named by its harbor_id,
// common::CHART_HARBOUR), the world activities (by game_id, common::WORLD_GAME), the calendar
// entries (common::CALENDAR_ENTRY) and the log (common::WAR_LOG_LINE) are read as lists of their
// records (a list as a server writes one), the declaration state as its record
// (common::WAR_DECLARATION); one that is none, or a list holding a row that is none, is refused
// with one failure logged, and the model keeps what it held for that key. Every successful reply redraws the tab through the
// governor window's initPageDataHandler (also when it held none of the keys); a failed one
// changes nothing.
#include "game/events/war/WarDeclareWarEvent.h"
#include "game/events/war/WarGetDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::war {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

class WarGetDataCommand : public RequestCommand<events::war::WarGetDataEvent, ServiceList::WAR_GET_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class WarDeclareWarCommand : public RequestCommand<events::war::WarDeclareWarEvent, ServiceList::WAR_DECLARE_WAR> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::war
