#pragma once
// The module's opener as its callers reach it (its row: NavigateOpener.cpp).
#include <cstdint>

#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::navigate {

// Shows the sea chart (on harbor_id when not 0; isBig: zoomed in).
void showNavigate(std::int32_t harbor_id = 0, bool isBig = false, bool showExchangeInfo = false, std::int32_t showTime = 1,
                  bool showDiscover = false);

}  // namespace game::module::navigate
