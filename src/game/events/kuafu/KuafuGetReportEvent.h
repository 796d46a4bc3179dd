#pragma once
// Asks for a cross-server contest battle's report by its battle id ("kuafu/get_report"); its
// command plays the report. Dispatched on "main" (the fight scene's replay of a "_kuafu" id too).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuGetReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuGetReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuGetReportEvent";

    rt::String battle_id = u"";

    explicit KuafuGetReportEvent(const rt::String& battle_id = u"");
};

}  // namespace game::events::kuafu
