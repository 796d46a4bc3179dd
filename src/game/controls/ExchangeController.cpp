/*
 * Connects the exchange requests to the commands that carry them out. The constructor takes the
 * channel's dispatcher and then registers nine pairs of event id and command class, and the
 * controller adds no other behaviour.
 */
#include "game/controls/ExchangeController.h"

#include "game/commands/exchange/ExchangeAutoPurchaseCommand.h"
#include "game/commands/exchange/ExchangeAutoSellCommand.h"
#include "game/commands/exchange/ExchangeAutoTradeCommand.h"
#include "game/commands/exchange/ExchangeGetInfoCommand.h"
#include "game/commands/exchange/ExchangeGetPopularsCommand.h"
#include "game/commands/exchange/ExchangeGetShopCommand.h"
#include "game/commands/exchange/ExchangeInformationCommand.h"
#include "game/commands/exchange/ExchangeShopRefreshCommand.h"
#include "game/commands/exchange/ExchangeTradeCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(ExchangeController, "game.controls.ExchangeController") {}

ExchangeController::ExchangeController() {
    using namespace commands::exchange;
    using namespace events::exchange;
    // The using directives above are confined to the constructor, so the short names don't spill
    // into game::controls. They work as long as no name used below exists in both namespaces.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_EXCHANGE);
    addCommand<ExchangeGetInfoCommand>(ExchangeGetInfoEvent::EVENT_ID);
    addCommand<ExchangeGetPopularsCommand>(ExchangeGetPopularsEvent::EVENT_ID);
    addCommand<ExchangeTradeCommand>(ExchangeTradeEvent::EVENT_ID);
    addCommand<ExchangeAutoPurchaseCommand>(ExchangeAutoPurchaseEvent::EVENT_ID);
    addCommand<ExchangeAutoSellCommand>(ExchangeAutoSellEvent::EVENT_ID);
    addCommand<ExchangeAutoTradeCommand>(ExchangeAutoTradeEvent::EVENT_ID);
    addCommand<ExchangeInformationCommand>(ExchangeInformationEvent::EVENT_ID);
    // The shop's two pairs have counterparts on "main", so a change to either request has to
    // consider both channels.
    addCommand<ExchangeGetShopCommand>(ExchangeGetShopEvent::EVENT_ID);
    addCommand<ExchangeShopRefreshCommand>(ExchangeShopRefreshEvent::EVENT_ID);
}

}  // namespace game::controls
