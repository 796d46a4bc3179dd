#pragma once
// The shipyard's ship detail tab: the player's ships in a paged 3 x 2 list of ShipItem cells (six
// a page; a new list keeps the page) and the chosen ship by the ship detail display, with its
// level, experience and sale price (no card, stuff text, spirit line or captain). The list and
// the selection are the main model's (MainVO::ships, selectShip), followed from startup to reset;
// leaving the tab clears the selection and the next visit starts on page 1.
//
// A second click of the shown ship's cell opens the ship option menu, another cell or a stage
// click off the cells closes it. The sale is refused for a ship on a fleet slot or a trade route
// ("380023"); otherwise confirmed ("610040" with the name in its rarity colour, "380101" and the
// price), it marks the guide funnel's sale "2" and sends ShipSellEvent on "main". The cancel
// button closes every window.
//
// Layout: Shipyard.xml "shipDetailTab": the icons, texts and buttons by name; shipList,
// shipPage, shipImg, imgList, aftercastle, BowImg, armor, artillery and star (property).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/shipyard/ShipyardTab.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::shipyard::shipDetail {

class ShipDetailTab : public ShipyardTab {
    RT_CLASS(ShipDetailTab, ShipyardTab)
public:

    ShipDetailTab();

    const rt::Ref<vo::shipyard::ShipSimpleVO>& selectShip() const { return _selectShip; }
    const rt::Ref<components::velmarComponents::List>& spaceList() const { return imgLIst; }
    const rt::Ref<ui::Page1>& shipPage() const { return _shipPage; }

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::InteractiveObject> sellBtn;
    rt::Ref<display::GameTextField> levelText, infoText, skillText, maxSailorText, maxAltText, maxSupplyText,
        maxCargoText, priceText;
    rt::Ref<rt::DisplayObject> coinsIcon;
    rt::Ref<fleet::equipment::EquipmentPlace> aftercastle, bowImg, armor, artillery;

protected:
    void startup() override;
    void reset() override;

private:
    ShipDetailDisplay display() const;
    void setList(const rt::Ref<utils::IHashMap>& value);
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    void clear();
    void shipPageChange(events::core::PageEvent& e);
    void shipItemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void sellHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void shipOver(components::velmarComponents::events::ListEvent& e);
    void shipOut(components::velmarComponents::events::ListEvent& e);
    void placeOver(components::velmarComponents::events::ItemRendererEvent& e);
    void placeOut(components::velmarComponents::events::ItemRendererEvent& e);
    void stageClick(rt::MouseEvent& e);

    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShip;
    rt::Ref<utils::HashMap> _shipData;
    rt::Ref<components::velmarComponents::List> imgLIst;
    rt::Ref<ui::Page1> _shipPage;
    // The bindings (the base's): ships and selectShip, bound during a visit.
};

}  // namespace game::module::shipyard::shipDetail
