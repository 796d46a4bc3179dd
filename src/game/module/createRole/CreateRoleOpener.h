#pragma once
// The module's opener as its callers reach it (its row: CreateRoleOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::createRole {

// Shows the role creation: its two libraries the first time, then its scene.
void showCreateRole();

}  // namespace game::module::createRole
