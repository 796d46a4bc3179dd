#pragma once
// The cabin cell of the shipyard's cabin lists (the market's, the detail panel's): the icon of
// its cabin's category as the ship tip's cabin cell draws it, with the main model's selected
// ship's description of that category as its tip (none without a selected ship). The cell takes
// the pointer over the icon's whole square, so an empty cabin (no icon) is touched where it lies
// in the grid. A click selects the cell in its list; the pointer and the selection change
// nothing else. A cell is made for one cabin and not reused.
#include "game/module/gameUI/ShipSpaceItem.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard {

class ShipSpace : public gameUI::ShipSpaceItem {
    RT_CLASS(ShipSpace, gameUI::ShipSpaceItem)
public:
    ShipSpace();

    void setData(const rt::Value& value) override;

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Connections _listeners;  // on itself; the last member: it goes first
};

}  // namespace game::module::shipyard
