#pragma once
// "partners/enhance_confirm": the saved partner published, then the result tip "610202".
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/GetCultivateConfirmEvent.h"

namespace game::commands::partners {

class GetCultivateConfirmCommand : public PartnersCommand<events::partners::GetCultivateConfirmEvent, game::common::ServiceList::GET_CULTIVATE_CONFIRM> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners
