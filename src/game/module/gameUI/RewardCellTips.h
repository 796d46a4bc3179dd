#pragma once

// The tips of a reward cell (`Pic50`), chosen by what the cell holds: a ship's tip, an equipment
// piece's or an item's panel, or a partner's tip. The reward strips of the inn and the activity
// calendar show them while the pointer is over a cell; the strips of items only (tasks, gift
// packs, harvests, results) show the item panel alone.

#include "rt/Value.h"

namespace game::module::gameUI {

// Shows the tip for the cell's value; a value of another kind shows nothing.
void showRewardCellTip(const rt::Value& data);
// Takes away every tip a reward cell can show.
void hideRewardCellTips();
// The item panel alone, for the strips whose cells hold items: an equipment piece's reward values
// when equipment is true and the value is one, otherwise the value as an item (null: the
// panel's own empty tip).
void showItemRewardTip(const rt::Value& data, bool equipment = true);

}  // namespace game::module::gameUI
