/*
 * Binds the dismiss event to its service record; the base's final result() calls apply() inside
 * guarded(), so a thrown rt::Error ends this command's steps only.
 */
#pragma once
// "partners/dismiss": the dismissed partner published.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/PartnerDismissEvent.h"

namespace game::commands::partners {

class PartnerDismissCommand : public PartnersCommand<events::partners::PartnerDismissEvent, game::common::ServiceList::PARTNERS_DISMISS> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners
