#pragma once
// The module's opener as its callers reach it (its row: UnchartedOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::uncharted {

// Shows the uncharted waters scene.
void showUncharted();

}  // namespace game::module::uncharted
