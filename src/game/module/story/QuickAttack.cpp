/*
 * Passes the close request on, so callers need not include the panel.
 */
#include "game/module/story/QuickAttack.h"

#include "game/module/story/QuickAttackPanel.h"

namespace game::module::story {

void closeQuickAttack() { QuickAttackPanel::closePanel(); }

}  // namespace game::module::story
