#pragma once
// "spirit/conversion": the converted item leaves the role's equipment and the inventory reply the item window keeps (a stuff or fragment stack loses one, or all of a fragment stack with all). Every reply, failed or not, raises IS_CONVERSION, which the item views read and clear.
#include "game/events/fleet/spirit/SpiritConversionEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritConversionCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritConversionEvent, game::common::ServiceList::SPIRIT_CONVERSION> {
public:
    // Set by every conversion reply; the item views read and clear it.
    static inline bool IS_CONVERSION = false;

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit
