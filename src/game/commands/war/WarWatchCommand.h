#pragma once
// Watching a finished harbour war (registered by controls::MainController on "main"): the
// reply's "battle", read as its record (common::WAR_BATTLE), replaces the war model's report; a
// successful reply then loads the two war view libraries ("warView", "war", with the load bar)
// and opens the result panel redrawn from the report the model holds (the earlier one when the
// reply brought none). A failed reply opens nothing, nor does a "battle" that is no report: it
// is refused with one failure logged and the held report stays.
#include "game/events/war/WarWatchEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::war {

class WarWatchCommand
    : public mvc::commands::RequestCommand<events::war::WarWatchEvent, game::common::ServiceList::WAR_WATCH> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// Opens the result panel after its libraries: queued once each in the main resource loader,
// then the panel shown and redrawn.
void showResultPanel();

}  // namespace game::commands::war
