#pragma once
// One item list of the item model: the paged items (itemList), the bag space, the selected
// item and, for the equipment list, the role's ships and the formation of the equipment reply.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::item {

class ItemListVO : public utils::bind::Data {
    RT_CLASS(ItemListVO, utils::bind::Data)
public:
    ItemListVO();

    std::int32_t totalSpace = 0;
    rt::Ref<PageData> itemList;
    // Bindable: a change (to another value) tells the views bound to it.
    GAME_BINDABLE(rt::Value, selectItem, rt::null);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, ships);
    GAME_BINDABLE(rt::Ref<fleet::FormationSimpleVO>, formation);
};

}  // namespace game::vo::item
