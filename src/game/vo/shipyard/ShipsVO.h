#pragma once
// The shipyard model (one for the whole run): the market's paged list (shipList, whose showList
// the market request sets), the ship selected on the market tab, the inheritance lists and the
// construction catalogue (designs and stuffs). The five properties notify bound views of a real
// change only.
#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::shipyard {

class ShipSimpleVO;

class ShipsVO : public utils::bind::Data {
    RT_CLASS(ShipsVO, utils::bind::Data)
public:
    ShipsVO();

    rt::Ref<vo::PageData> shipList;

    GAME_BINDABLE(rt::Ref<utils::HashMap>, shipDesignsHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, shipStuffsHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, shipInheritHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, shipInheritList);
    GAME_BINDABLE(rt::Ref<ShipSimpleVO>, selectedShip);
};

}  // namespace game::vo::shipyard
