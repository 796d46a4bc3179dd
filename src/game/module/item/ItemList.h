#pragma once
// The item cell of the item grids, 52 x 52. So far it holds the item it is given (its data);
// the picture, the count and the tips come with the items window.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::item {

class ItemList : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ItemList, components::velmarComponents::abstract::ItemRendererBase)
public:
    ItemList();
    ~ItemList() override;
};

}  // namespace game::module::item
