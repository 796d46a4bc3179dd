#pragma once
// "role/take_card": nothing of its own; a card's rewards show through the common reward pop-ups, a
// refused code through the common error handling.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentGetGiftCardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentGetGiftCardCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentGetGiftCardEvent,
                                           game::common::ServiceList::ASSISTENT_GIFTCARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
