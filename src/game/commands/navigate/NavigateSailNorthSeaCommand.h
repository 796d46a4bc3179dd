#pragma once
// "navigate/sail" to a harbour of another sea region, or inside one that is not the
// Mediterranean, or back into it (target_id, auto_cd, auto_token). No route is drawn: a
// successful reply's voyage keys are read as NavigateSailCommand reads them, the discovery event
// becomes DiscoverInfoPanel::EVENT_OTHER_SEA and the home harbour's departure scene takes over
// (MainHarborManager::onDisCover). A failure changes nothing. The event's callFun (may be empty)
// is called last, in every case.
#include <cstdint>

#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateSailNorthSeaCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateSailNorthSeaEvent,
                                           game::common::ServiceList::NAVIGATE_SAIL> {
public:
    void execute(mvc::control::MvcEvent& event) override;

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    std::uint32_t _fromHarborId = 0;
    std::uint32_t _targetID = 0;
};

}  // namespace game::commands::navigate
