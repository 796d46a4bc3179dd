#pragma once
// The module's opener as its callers reach it (its row: CorpsOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::corps {

// Shows the guild-battle scene (inner: its inner map); again: on the map the scene showed last.
class ICorps;

void showCorps(bool isInner = false);
void showCorpsAgain(const rt::Ref<ICorps>& corps);

}  // namespace game::module::corps
