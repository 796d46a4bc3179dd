#pragma once
// A row of the automatic refit window's lists: a ship value holding the cabins of one category.
// A row with cabins shows its first cabin's category picture (the one cabin cell, ShipSpaceItem,
// placed by "initSpaceIcon") and "x " with the count in numText; the main model's selected
// ship's description of the category is the row's tip. A row without cabins stays empty. A
// click selects the row in its list; the selection has no look.
//
// Layout: Shipyard.xml "AutoShipSpaceItem" (numText, initSpaceIcon).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard::reform {

class AutoShipSpaceItemList : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AutoShipSpaceItemList, components::velmarComponents::abstract::ItemRendererBase)
public:
    AutoShipSpaceItemList();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> numText;
    // The category picture of a row with cabins; null otherwise.
    const rt::Ref<gameUI::ShipSpaceItem>& icon() const { return _icon; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<gameUI::ShipSpaceItem> _icon;
    rt::Connections _listeners;  // on itself; the last member: it goes first
};

}  // namespace game::module::shipyard::reform
