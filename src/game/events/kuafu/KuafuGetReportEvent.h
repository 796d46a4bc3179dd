#pragma once
// Asks for a cross-server battle's report by its battle id; its command calls
// Common::ui()->showFight with the report when the reply arrives. Dispatched on "main" (the
// command comes with the cross-server contest).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuGetReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuGetReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"KuafuGetReportEvent";

    rt::String battle_id = u"";

    explicit KuafuGetReportEvent(const rt::String& battle_id = u"");
    ~KuafuGetReportEvent() override;
};

}  // namespace game::events::kuafu
