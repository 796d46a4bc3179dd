#pragma once
// A cell of the construction tab's stuff list, and the stuff placed on a slot: the stuff's
// picture with its rarity glow and its amount when above 1. Over and out are reported to the
// list; a click raises nothing (the tab listens to the press itself).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard::create {

class StuffItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(StuffItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    StuffItem();
    void setData(const rt::Value& value) override;

    rt::Ref<display::GameTextField> numText, levelText, statusText;
    rt::Ref<rt::Sprite> _itemIcon;
    rt::Ref<rt::DisplayObject> icon;

    // The pointer, reported to the list.
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void clickHandler(rt::MouseEvent& e);

private:
    rt::Connections _listeners;  // on itself; the last member: it goes first
};

}  // namespace game::module::shipyard::create
