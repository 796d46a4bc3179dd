/*
 * Registers the shipyard model for reflection and gives it its paged ship list on construction, so
 * shipList can be filled without a null test; the bindable properties are not set here.
 */
#include "game/vo/shipyard/ShipsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipsVO, "game.vo.shipyard.ShipsVO") {
    c.var(u"shipList", &ShipsVO::shipList)
        GAME_REGISTER_BINDABLE(shipDesignsHashMap)
        GAME_REGISTER_BINDABLE(shipStuffsHashMap)
        GAME_REGISTER_BINDABLE(shipInheritHashMap)
        GAME_REGISTER_BINDABLE(shipInheritList)
        GAME_REGISTER_BINDABLE(selectedShip)
        .constructible();
}

ShipsVO::ShipsVO() : shipList(rt::make<vo::PageData>()) {}

}  // namespace game::vo::shipyard
