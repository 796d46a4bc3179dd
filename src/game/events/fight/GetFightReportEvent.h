#pragma once
// Asks for a battle's report by its fight id; its command calls Common::ui()->showFight with the
// report when the reply arrives. Dispatched on "main" (the command comes with the sea battle).
#include <functional>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::fight {

class GetFightReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetFightReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetFightReportEvent";

    rt::String id = u"";
    rt::String url = u"";
    std::function<void()> callFun;
    bool is_chest_protected = false;
    bool isTipResult = false;

    explicit GetFightReportEvent(const rt::String& id = u"", const rt::String& url = u"",
                                 std::function<void()> callFun = nullptr, bool is_chest_protected = false,
                                 bool isTipResult = false);
    ~GetFightReportEvent() override;
};

}  // namespace game::events::fight
