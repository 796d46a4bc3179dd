#pragma once
// "partners/enhance_cancel": the partner without its pending result published.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/CancelCultivateEvent.h"

namespace game::commands::partners {

class CancelCultivateCommand : public PartnersCommand<events::partners::CancelCultivateEvent, game::common::ServiceList::CANCEL_CULTIVATE> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners
