#pragma once
// "inn/girl_dialog": the discovered harbours (a reply with them and no girl
// gives a default bar girl), then the bar girl; a reply without a girl logs it.
// A failure changes nothing. Harbours that are no list of harbour records
// (commands::common::CHART_HARBOUR) are refused with one failure logged; so is a
// girl that is no bar girl record (BARGIRL), and the one held stays.
#include "game/events/inn/GetBargirlEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class GetBargirlCommand
    : public mvc::commands::RequestCommand<events::inn::GetBargirlEvent, game::common::ServiceList::GET_INN_BARGIRL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn
