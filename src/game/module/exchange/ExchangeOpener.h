#pragma once
// The module's opener as its callers reach it (its row: ExchangeOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::exchange {

// Opens the exchange window on that tab (toggling); closes it when the exchange has been loaded.
void showExchange(const rt::String& panelName = u"exchangeTab");
void closeExchange();

}  // namespace game::module::exchange
