#include "game/module/shipyard/Shipyard.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/core/CloseEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(Shipyard, "game.module.shipyard.Shipyard") { c.implements<IShipyard>().staticInstance(); }

Shipyard::Shipyard(Token) {
    setName(u"shipyard");
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_SHIPYARD),
                  events::core::CloseEvent::CLOSE, this, &Shipyard::onClose);
}

void Shipyard::onClose(rt::Event&) {
    if (const auto& ui = common::Common::ui()) ui->closeWindow(self<Shipyard>());
}

Shipyard::~Shipyard() = default;

void Shipyard::dealWithTempStuffArray(std::int32_t) {}

}  // namespace game::module::shipyard
