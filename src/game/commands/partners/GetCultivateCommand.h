#pragma once
// "partners/enhance": the potential items and books for the partners window, a non-empty
// partner list in the training order with its first partner selected, and the training options.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/GetCultivateEvent.h"

namespace game::commands::partners {

class GetCultivateCommand : public PartnersCommand<events::partners::GetCultivateEvent, game::common::ServiceList::GET_CULTIVATE> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners
