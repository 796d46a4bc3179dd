#pragma once
// The module's opener as its callers reach it (its row: KuafuShopOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::kuafushop {

// Opens the cross-server shop window on that tab (toggling: the opener of the tab shown closes the window).
void showKuafuShop(const rt::String& panelName = u"kuafuChampionShopTab");

}  // namespace game::module::kuafushop
