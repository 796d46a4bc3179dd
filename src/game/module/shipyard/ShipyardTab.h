#pragma once
// What the shipyard window's ship tabs (the market, the construction, the refit and the detail)
// share: the paged list of six (list) and its page flip, the layout they are built from, the ship
// detail's parts every one of their layouts names (the value icons and texts, the name and
// special-ability texts, the cancel button, the picture and the stars), and the listeners of a
// visit and the bindings.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard {

class ShipyardTab : public display::GameSprite {
    RT_CLASS(ShipyardTab, display::GameSprite)
public:
    static constexpr std::int32_t shipEachNum = 6;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

    // The parts all four layouts name (null when the layout lacks them), stored by name.
    rt::Ref<rt::DisplayObject> skillIcon, sailorIcon, dockIcon, speedIcon, artilleryIcon, defendIcon;
    rt::Ref<display::GameTextField> nameText, tejiText, sailorText, supplyText, speedText, attackText, defendText;
    rt::Ref<rt::InteractiveObject> cancelBtn;
    rt::Ref<rt::Sprite> shipImg;
    rt::Ref<gameUI::StartNumberScript> star;

protected:
    ShipyardTab() = default;

    // The list on that page of rows (six a page), its first cell selected; nothing without rows.
    void showPage(const rt::Ref<utils::HashMap>& rows, std::int32_t page);
    // The ship of the list's first cell (null: an empty list, or no ship cell there).
    rt::Ref<vo::shipyard::ShipSimpleVO> firstShip() const;

    ui::Layout _layout;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Connections _listeners;       // of a visit
    utils::bind::Bindings _bindings;  // the tab's bindings (see each tab for when they are bound)
};

}  // namespace game::module::shipyard
