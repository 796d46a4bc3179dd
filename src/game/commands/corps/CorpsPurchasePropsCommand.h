#pragma once
// "corps/purchase_props": the props bought replace the props map (kept when unchanged).
#include "game/events/corps/CorpsPurchasePropsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsPurchasePropsCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsPurchasePropsEvent, game::common::ServiceList::CORPS_PURCHASE_PROPS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps
