#include "game/module/shipyard/ShipyardTab.h"

#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "rt/Sprite.h"

namespace game::module::shipyard {

using T = ShipyardTab;
RT_DEFINE_CLASS(ShipyardTab, "game.module.shipyard.ShipyardTab") {
    c.var(u"skillIcon", &T::skillIcon)
        .var(u"sailorIcon", &T::sailorIcon)
        .var(u"dockIcon", &T::dockIcon)
        .var(u"speedIcon", &T::speedIcon)
        .var(u"artilleryIcon", &T::artilleryIcon)
        .var(u"defendIcon", &T::defendIcon)
        .var(u"nameText", &T::nameText)
        .var(u"tejiText", &T::tejiText)
        .var(u"sailorText", &T::sailorText)
        .var(u"supplyText", &T::supplyText)
        .var(u"speedText", &T::speedText)
        .var(u"attackText", &T::attackText)
        .var(u"defendText", &T::defendText)
        .var(u"cancelBtn", &T::cancelBtn);
}

}  // namespace game::module::shipyard
