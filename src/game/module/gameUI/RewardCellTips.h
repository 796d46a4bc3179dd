#pragma once

// The tips of a reward cell (`Pic50`), chosen by what the cell holds: a ship's tip, an equipment
// piece's or an item's panel, or a partner's tip. The reward strips of the inn and the activity
// calendar show them while the pointer is over a cell.

#include "rt/Value.h"

namespace game::module::gameUI {

// Shows the tip for the cell's value; a value of another kind shows nothing.
void showRewardCellTip(const rt::Value& data);
// Takes away every tip a reward cell can show.
void hideRewardCellTips();

}  // namespace game::module::gameUI
