#pragma once
// The cell a reward strip draws for a resource (gold, coins, sailors, ...): the 50 x 50
// background skin "skin.bg.Bg50X50_2" named "rewardBg" (a plain sprite without the skin, logged
// once), the resource's big icon "icon" inside it, and the amount text "numtxt" (black,
// unselectable, one line, sized from the left, then dressed by the given property). The
// background and the text go onto the strip in that order; the strip places them, writes the
// amount and sets the tip.
//
//   const auto cell = gameUI::addResourceCell(*strip, change->type, gameUI::rewardAmountProperty());
//   cell.amount->setText(utils::GameFormat::getMyriadNumber2(change->amount));
//   utils::ToolTipUtil::getInstance(cell.icon)->setToolTip(gameUI::resourceTip(change->title, change->amount));
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::gameUI {

struct ResourceCell {
    rt::Ref<rt::Sprite> bg;
    rt::Ref<components::GameLoader> icon;
    rt::Ref<display::GameTextField> amount;
};

// The cell of the resource type on strip; the icon at (iconX, iconY) in the background. A
// numProperty of "" leaves the text undressed.
ResourceCell addResourceCell(rt::DisplayObjectContainer& strip, const rt::String& type, const rt::String& numProperty,
                             double iconX = 1, double iconY = 0.5);
// The property of the reward strips' amount text: GameUI.xml "qqGiftItem/numtxt".
rt::String rewardAmountProperty();
// A resource reward's tip: its title, "：", its amount.
rt::String resourceTip(const rt::String& title, std::int32_t amount);

}  // namespace game::module::gameUI
