#pragma once
// "partners/enhance_preview": the previewed partner selected; the list is left alone.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/GetCultivateReviewEvent.h"

namespace game::commands::partners {

class GetCultivateReviewCommand : public PartnersCommand<events::partners::GetCultivateReviewEvent, game::common::ServiceList::GET_CULTIVATE_REVIEW> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners
