#pragma once
// The module's opener as its callers reach it (its row: CorsairOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::corsair {

// Shows the corsair scene.
void showCorsair();

}  // namespace game::module::corsair
