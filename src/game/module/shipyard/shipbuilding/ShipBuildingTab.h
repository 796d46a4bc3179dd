#pragma once
// The shipyard's ship market tab: the ships offered for sale (a paged 3 x 2 list of ShipItem
// cells, six a page) less the designs the player already owns, and the selected offer's detail
// (name in its rarity colour, stars, special ability, price, base values, cabins, picture).
// Buying asks through the pay panel in coins when the role's coins reach the price, else in
// gold; the confirmed purchase is "shipyard/ship_buy" for the ship's ship_id. The cancel button
// closes the window, the formation button opens the fleet's formation tab.
//
// The market list (ShipsVO::shipList.showList) and the selection (ShipsVO::selectedShip) drive
// the tab through two bindings, on from startup (which asks for the list) to reset (which
// empties the list and the detail). Offers above the role's level are grey.
//
// Layout: Shipyard.xml "shipBuilding": nameBg (view, property), the icons, texts and buttons by
// name, list, shipImg, imgList, page and star (property).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/shipyard/ShipyardTab.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::shipyard::shipbuilding {

class ShipBuildingTab : public ShipyardTab {
    RT_CLASS(ShipBuildingTab, ShipyardTab)
public:

    ShipBuildingTab();

    // The stage point the guide shows the buy button at; null while the tab has no button.
    rt::Ref<rt::Point> getBuyBtnPoint() const;

    // The offers of a new market list (null or empty: no offer, the notice shows).
    void setList(const rt::Ref<utils::IHashMap>& value);
    // Shows the selected offer (null: the detail is cleared).
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    // The buy button: tips "380005" (no offer), "380004" (owned), "380040" (level); otherwise
    // the pay panel in coins ("380017") or, short of coins, in gold ("380044").
    void acceptHandler(rt::MouseEvent& e);
    // The pay panel's confirmation: the purchase of the selected offer.
    void confirmFunction();

    // The offers listed (the market list less the owned designs), in order.
    const rt::Ref<utils::HashMap>& shipData() const { return _shipData; }
    const rt::Ref<components::velmarComponents::List>& spaceList() const { return imgLIst; }
    const rt::Ref<ui::Page1>& page() const { return _page; }

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::DisplayObject> coinsIcon, nameTitleBg;
    rt::Ref<display::GameTextField> priceText, buyInfoText, warningText;
    rt::Ref<rt::InteractiveObject> buyBtn, embattleBtn;

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void listFilterAray();
    void showButtons(bool shown);
    void pageChange(events::core::PageEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void embattleHandler(rt::MouseEvent& e);
    void buyClicked(rt::MouseEvent& e) { acceptHandler(e); }

    rt::Ref<vo::shipyard::ShipsVO> _vo;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<utils::HashMap> _shipData;
    rt::Ref<components::velmarComponents::List> imgLIst;
    rt::Ref<ui::Page1> _page;
    rt::Ref<utils::bind::BindUtils> _setListBind, _selectChangeBind;
    // The bindings (the base's): the two handles above (during a visit) and the pager's, for the tab's life.
};

}  // namespace game::module::shipyard::shipbuilding
