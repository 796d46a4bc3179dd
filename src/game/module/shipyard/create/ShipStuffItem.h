#pragma once
// A slot cell of the construction board: its kind's name ("380066" SAILS, "380067" DECK,
// "380068" CANNON, "380069" SPACE) over the kind's background (blueBG, greenBG, yellowBG,
// littleRedBG of the layout); any other kind shows neither. Its data is the slot record.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard::create {

class ShipStuffItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipStuffItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ShipStuffItem();
    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}
    // The slot number (the record's index).
    std::int32_t slotIndex() const;
    // The glow of a slot that fits the stuff being dragged.
    bool glowing() const { return _glowing; }
    void setGlowing(bool value);

    rt::Ref<display::GameTextField> nameText;
    rt::Ref<rt::DisplayObject> background;

    // The pointer, reported to the list.
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void clickHandler(rt::MouseEvent& e);

private:
    bool _glowing = false;
    rt::Connections _listeners;  // on itself; the last member: it goes first
};

}  // namespace game::module::shipyard::create
