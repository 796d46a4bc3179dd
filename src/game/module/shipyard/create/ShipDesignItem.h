#pragma once
// A cell of the construction tab's design list: the design's ship name in its rarity colour;
// a design that cannot be built now shows "380087" over the small ship picture, one that can
// the design's own picture. Over, out and click are reported to the list.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard::create {

class ShipDesignItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipDesignItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ShipDesignItem();
    void setData(const rt::Value& value) override;
    // No selected look: the tab highlights the chosen design's picture itself.
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> nameText, statusText;
    rt::Ref<rt::Sprite> itemIcon;
    rt::Ref<rt::DisplayObject> icon;

    // The pointer, reported to the list.
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void clickHandler(rt::MouseEvent& e);

private:
    rt::Connections _listeners;  // on itself; the last member: it goes first
};

}  // namespace game::module::shipyard::create
