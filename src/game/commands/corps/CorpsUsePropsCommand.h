#pragma once
// "corps/use_props": refused with "3000151" before sending while the preparation count-down
// runs. The reply's props, the target role, the battle data (only when it carries "corps") and
// the end of the target choice. A "target" that is no role record (common::ROLE) is refused
// with one failure logged, and the target shown stays.
#include "game/events/corps/CorpsUsePropsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsUsePropsCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsUsePropsEvent, game::common::ServiceList::CORPS_USE_PROPS> {
public:
    void execute(mvc::control::MvcEvent& event) override;
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps
