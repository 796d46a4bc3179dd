#pragma once
// "navigate/delete_history": the removal of a trade record. A successful reply stores the cargo
// spaces and the two route lists as the automatic trade's does.
#include "game/events/navigate/NavigateDeleteHistoryEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateDeleteHistoryCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateDeleteHistoryEvent,
                                           game::common::ServiceList::NAVIGATE_DELETE_HISTORY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::navigate
