#pragma once
// What the route requests reach of the route window's tab (its row: AutoTradeTab.cpp).
namespace game::module::autotrade {

// Forgets the ship and the captain remembered for a half-built new route.
void clearRouteTempData();

}  // namespace game::module::autotrade
