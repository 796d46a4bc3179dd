#pragma once
// The shipyard's cabin refit tab: the player's ships in a paged 3 x 2 list of ShipItem cells (six
// a page) and the selected ship's detail (name in its rarity colour, stars, special ability,
// attack, defence and speed as the base value and the refit stuffs' bonus, supplies and sailors
// as the current value less the bonus and the bonus, the four cabin maxima, the picture) with
// its cabins, 4 x 5, sorted by category then VIP level.
//
// The ships and the selection are the main model's (MainVO::ships, selectShip), followed by two
// bindings from startup (which clears the selection: each visit starts on the first ship of the
// page) to reset. Touching an empty cabin (category = the text of "380217") opens the cabin space
// window to fit it, a fitted one to change it; either needs the role's VIP level to reach the
// cabin's ("380024" / "380025"). The battle and trade buttons ask for an automatic refit
// proposal ("420012" without a ship). A second touch of the selected ship opens the ship option
// menu; another ship, a page flip to another ship or a stage click off the ship cells closes it.
// The name plate opens the ship detail panel, which holds the tab's bindings while it is open.
//
// Layout: Shipyard.xml "shipReform": nameBg (view, property), the icons, texts and buttons by
// name (cancelBtn, embattleBtn, tradeBtn, formationBtn), list, shipImg, imgList, page and star
// (property).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/shipyard/ShipyardTab.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::shipyard::reform {

class ShipReformTab : public ShipyardTab {
    RT_CLASS(ShipReformTab, ShipyardTab)
public:

    ShipReformTab();

    // The stage point the guide shows at: above the middle of the battle refit button; null
    // without the button.
    rt::Ref<rt::Point> getFirstSpacePoint() const;

    // The player's ships (null or empty: the list empties, the pager and the detail stay).
    void setList(const rt::Ref<utils::IHashMap>& value);
    // Shows a ship on the right (null: the right side empties).
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);

    const rt::Ref<vo::shipyard::ShipSimpleVO>& selectShip() const { return _selectShip; }
    const rt::Ref<utils::HashMap>& shipData() const { return _shipData; }
    const rt::Ref<components::velmarComponents::List>& spaceList() const { return imgList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::DisplayObject> nameTitleBg;
    rt::Ref<display::GameTextField> shipInfoText, maxSailorText, maxArtillerText, maxSupplyText, maxCargoText;
    rt::Ref<rt::InteractiveObject> embattleBtn, tradeBtn, formationBtn;

protected:
    void startup() override;
    void reset() override;

private:
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void shipItemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void formationClickHandler(rt::MouseEvent& e);
    void tradeClickHandler(rt::MouseEvent& e);
    void embattleHandler(rt::MouseEvent& e);
    void getShipDetailHandler(rt::MouseEvent& e);
    void clear();
    void pageChange(events::core::PageEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void spacesSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void askPreview(const char16_t* type);

    rt::Ref<vo::main::MainVO> _vo;
    rt::Ref<utils::HashMap> _shipData;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShip;
    rt::Ref<components::velmarComponents::List> imgList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<utils::bind::BindUtils> _setListBind, _selectChangeBind;  // handed to the ship detail
    // The bindings (the base's): the two handles above, bound during a visit.
};

}  // namespace game::module::shipyard::reform
