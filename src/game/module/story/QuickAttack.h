#pragma once
// The story's quick attack panel as the reply handling reaches it, without the panel's class
// (defined in QuickAttack.cpp).

namespace game::module::story {

// Closes the panel when it is open (QuickAttackPanel::closePanel), before a shortage opens its
// window.
void closeQuickAttack();

}  // namespace game::module::story
