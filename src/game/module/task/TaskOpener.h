#pragma once
// The module's opener as its callers reach it (its row: TaskOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::task {

// Opens the task window on that tab (toggling: the opener of the tab shown closes the window).
void showTask(const rt::String& panelName = u"mainTaskTab");

}  // namespace game::module::task
