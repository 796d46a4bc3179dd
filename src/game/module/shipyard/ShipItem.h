#pragma once
// The ship list cell of the shipyard's tabs, the detail panel and the fleet's tabs, 64 x 64: its
// ship (data) with the title in its rarity colour, the level (empty for 0), the status ("710067"
// on a fleet slot, "710068" on a trade route, which wins), the order number field for the host,
// its two backgrounds (bg1, bg2: the buttons of the styles Shipyard.xml "shipItem" names, bare
// ones without; the hosts mark the shown ship with bg2) and the enhancement clip
// (enhanceMovie), which plays only while the fleet's enhancement tab is the current panel and the
// ship's run has time left. The cell takes the pointer over its whole area (its parts take none):
// a click selects it in its list (ITEMRENDER_SELECTED), the pointer over and out report
// ITEMRENDERER_ROLL_OVER / _OUT (not in the application build). The pointer over gives both
// backgrounds their hover look, the pointer out takes it back except on the cell of the main
// model's selected ship; a selected cell shows them disabled (its selected look). clear takes
// the cell's listeners away.
// The ship's small picture is placed by Shipyard.xml "shipItem" > "shipicon"; in the application
// build a small button opens the ship's tip.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard {

class ShipItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr double SIZE = 64;

    ShipItem();

    // The ship a ship list's event carries: the ship itself or its cell's ship (null: neither).
    static rt::Ref<vo::shipyard::ShipSimpleVO> shipOf(const rt::Value& cell);
    // Whether a click's target is a ship cell or a part of one: the cell takes its clicks itself
    // (its parts take none), so a host's stage click handler lets these pass.
    static bool holds(rt::Object* target);
    // A touch of a ship in a shipyard tab's list: the ship becomes the main model's selected ship;
    // a second touch of the selected ship opens the ship option menu, another ship closes it.
    static void touch(vo::main::MainVO& main, const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);
    // Marks (bg2) the cells of a ship list that hold the shown ship and unmarks the others.
    static void markShown(components::velmarComponents::List& list, const vo::shipyard::ShipSimpleVO& shown);

    void clear();
    void addEvent();
    // The selected cell shows its backgrounds disabled, without the list's glow, so a host's
    // filter (the market's grey) stays.
    void setSelected(bool value) override;

    rt::Ref<display::GameTextField> nameText, statusText, levelText, sortText;
    rt::Ref<components::Button> bg1, bg2;
    rt::Ref<rt::MovieClip> enhanceMovie;
    // The ship's small picture (its name + "_50", 46 x 46, placed by the layout's "shipicon").
    rt::Ref<components::GameLoader> shipIcon;
    // The application build's button that opens the ship's tip (null in the web build).
    rt::Ref<rt::DisplayObject> increaseBtn;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void increaseBtnClickHandler(rt::Event& e);

    rt::Connections _listeners;  // on itself; the last member: it goes first
};

}  // namespace game::module::shipyard
