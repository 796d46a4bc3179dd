#pragma once
// "inn/partner_recruit": the candidates left, when the reply has them; candidates
// that are no list of candidate records (commands::common::INN_CANDIDATE) are
// refused with one failure logged, and the ones held stay. A failure changes nothing.
#include "game/events/inn/RecruitInnPartnerEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class RecruitInnPartnerCommand : public mvc::commands::RequestCommand<events::inn::RecruitInnPartnerEvent,
                                                                      game::common::ServiceList::RECRUIT_INN_PARTNER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn
