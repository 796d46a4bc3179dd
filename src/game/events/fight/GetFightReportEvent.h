#pragma once
// Asks for a battle's report by its report id; its command (GetFightReportCommand) plays the
// report through the window manager's showFight. Dispatched on "main" by showFight when it is
// given an id instead of a report.
#include <functional>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::fight {

class GetFightReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetFightReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"commonGetFightReportEvent";

    bool is_chest_protected = false;
    // Kept false: a report fetched by id always shows its result as tips (its command decides).
    bool isTipResult = false;
    rt::String reportURL = u"";
    rt::String reportID = u"";
    // Called when the battle ends.
    std::function<void()> callFun;

    // The fifth argument is accepted for the callers' sake and has no effect; a null link
    // becomes the empty text.
    explicit GetFightReportEvent(const rt::String& reportID = u"", const rt::String& reportURL = u"",
                                 std::function<void()> callFun = nullptr, bool is_chest_protected = false,
                                 bool isTipResult = false);
};

}  // namespace game::events::fight
