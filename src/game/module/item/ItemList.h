#pragma once
// The item cell of the item grids, 52 x 52. So far it holds the item it is given (its data), an
// empty picture holder (icon, greyed by the views that show an item not owned) and its count
// line (numText, written by the views that show it); the picture and the tips come with the
// items window.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace rt {
class Sprite;
}
namespace game::display {
class GameTextField;
}

namespace game::module::item {

class ItemList : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ItemList, components::velmarComponents::abstract::ItemRendererBase)
public:
    ItemList();
    ~ItemList() override;

    rt::Ref<rt::Sprite> icon;
    rt::Ref<display::GameTextField> numText;
};

}  // namespace game::module::item
