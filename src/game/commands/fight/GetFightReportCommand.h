#pragma once
// "battle/show": a battle report fetched by its report id and played through the window
// manager's showFight (update false, the result as tips). The text of every reply is kept for
// the run, per report id: a report viewed again is built from that text without a request.
//
// The window manager's input lock is on while the reply is turned into a report and handed on,
// and off again on every path. A reply whose report does not parse shows one floating message
// (text "0504990"), caches nothing and leaves the battle model's report as it was.
#include <functional>

#include "game/common/ServiceList.h"
#include "game/events/fight/GetFightReportEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fight {

class GetFightReportCommand
    : public mvc::commands::RequestCommand<events::fight::GetFightReportEvent, game::common::ServiceList::FIGHT_GET_REPORT> {
public:
    // The floating message of a reply whose report does not parse.
    static constexpr const char16_t* PARSE_FAILED_TEXT = u"0504990";

    void execute(mvc::control::MvcEvent& event) override;

    // The reply texts kept for the run, by report id (reset with the registries).
    static const rt::String* cachedReport(const rt::String& reportID);

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& responeString) override;

private:
    bool _is_chest_protected = false;
    rt::String _fid = u"";
    std::function<void()> _callFun;
};

}  // namespace game::commands::fight
