#pragma once
// The ship detail panel: one ship in full beside a paged 3 x 2 list of ships. One panel for the
// run (made on the first show, centred once). In the player's mode (show with a ship) the list
// holds the main model's ships and a ship chosen in it becomes the main model's selected ship,
// which the panel shows; in the formation mode (show with null, then showForBattle) the list
// holds the caller's formation and a chosen ship shows at once.
//
// The shown ship: name in its rarity colour, stars, force, introduction, special ability, the
// blessings' total (a hover area over it), the capacities, the attack, defence and speed as the
// base value and the refit stuffs' bonus, supplies and sailors as the current value less the
// bonus and the bonus (tips with the totals), the four equipment places, the picture, the card,
// the cabins by category, the spirit level and the captain, each with its hover tip.
//
// A window whose own bindings follow the selected ship hands them over (parentBindArray, then
// setParentBind(false)); the close and cancel buttons bind them again once and forget them.
// The sale ("610040"/"610041" confirmed) is "shipyard/ship_sell" on "main"; a ship on a fleet
// slot or a trade route is refused with "380023".
//
// Layout: Shipyard.xml "shipDetail": the texts, icons and buttons by name; shipList, shipPage,
// shipImg, imgList, aftercastle, BowImg, armor, artillery, star and shipicon (property).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::shipyard {

class ShipItem;

// The ship detail display that the detail panel and the shipyard's detail tab share: the parts a
// view has (null ones are skipped) and the differences of the view as options.
struct ShipDetailDisplay {
    struct Options {
        bool level = false;       // levelText: the ship's level (the panel: its force)
        bool experience = false;  // tejiText: the ship's experience (the panel: the blessings' total)
        bool salePrice = false;   // priceText and coinsIcon: the sale price
        std::int32_t pictureSize = 200;  // shipImg: the side of the ship's picture
    };
    rt::Ref<display::GameTextField> nameText, tejiText, levelText, sailorText, supplyText, speedText, attackText,
        defendText, infoText, skillText, maxSailorText, maxAltText, maxSupplyText, maxCargoText, stuffText,
        spiritTitleText, priceText;
    rt::Ref<rt::DisplayObject> coinsIcon;
    rt::Ref<rt::Sprite> shipImg;
    rt::Ref<components::velmarComponents::List> ships, spaces;
    rt::Ref<fleet::equipment::EquipmentPlace> aftercastle, bowImg, armor, artillery;
    rt::Ref<gameUI::StartNumberScript> star;
    Options options;

    // Empties the texts, the stars, the cabins and the picture (the equipment places stay).
    void clear() const;
    void clearPlaces() const;
    // Shows a ship (after clear and clearPlaces): everything but the panel's card, blessing area
    // and captain; the list entry of the ship carries the mark.
    void show(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) const;

    // The display of a view with the detail's parts under their own names (the detail panel, the
    // detail tab): the parts the view has; the options stay the defaults.
    template <class View>
    static ShipDetailDisplay of(const View& v) {
        ShipDetailDisplay d;
        d.nameText = v.nameText;
        d.tejiText = v.tejiText;
        d.levelText = v.levelText;
        d.sailorText = v.sailorText;
        d.supplyText = v.supplyText;
        d.speedText = v.speedText;
        d.attackText = v.attackText;
        d.defendText = v.defendText;
        d.infoText = v.infoText;
        d.skillText = v.skillText;
        d.maxSailorText = v.maxSailorText;
        d.maxAltText = v.maxAltText;
        d.maxSupplyText = v.maxSupplyText;
        d.maxCargoText = v.maxCargoText;
        if constexpr (requires { v.stuffText; }) d.stuffText = v.stuffText;
        if constexpr (requires { v.spiritTitleText; }) d.spiritTitleText = v.spiritTitleText;
        if constexpr (requires { v.priceText; }) d.priceText = v.priceText;
        if constexpr (requires { v.coinsIcon; }) d.coinsIcon = v.coinsIcon;
        d.shipImg = v.shipImg;
        d.ships = v.list();
        d.spaces = v.spaceList();
        d.aftercastle = v.aftercastle;
        d.bowImg = v.bowImg;
        d.armor = v.armor;
        d.artillery = v.artillery;
        d.star = v.star;
        return d;
    }

    // The captions of the value icons (null ones are skipped), for every view of a ship's detail.
    static void tipIcons(const rt::Ref<rt::DisplayObject>& skillIcon, const rt::Ref<rt::DisplayObject>& sailorIcon,
                         const rt::Ref<rt::DisplayObject>& dockIcon, const rt::Ref<rt::DisplayObject>& artilleryIcon,
                         const rt::Ref<rt::DisplayObject>& defendIcon, const rt::Ref<rt::DisplayObject>& speedIcon);
    // A player's ship's values (null fields are skipped): attack, defence and speed as the base
    // value and the refit stuffs' bonus, supplies and sailors as the current value less the bonus
    // and the bonus, each with its total as the tip. The refit tab shows them the same way.
    static void showValues(const vo::shipyard::ShipSimpleVO& value, const rt::Ref<display::GameTextField>& attackText,
                           const rt::Ref<display::GameTextField>& defendText,
                           const rt::Ref<display::GameTextField>& speedText,
                           const rt::Ref<display::GameTextField>& supplyText,
                           const rt::Ref<display::GameTextField>& sailorText);
};

class ShipDetail : public SinglePanel, public rt::Singleton<ShipDetail> {
    RT_CLASS(ShipDetail, SinglePanel)
public:
    static constexpr std::int32_t shipEachNum = 6;

    explicit ShipDetail(Token);
    void onCreated(Token);

    // Opens the panel for a ship (null: the formation mode follows through showForBattle).
    static void show(const rt::Value& value);
    // The panel (made on first use).
    static rt::Ref<ShipDetail> instance() { return getInstance(); }
    // The text colour of a ship rarity (1..5; any other: white).
    static std::uint32_t rareColor(std::int32_t rare);

    void setValue(const rt::Value& value = rt::null) override;
    // Shows the ships of a formation (another player's), choosing one shows it at once; a
    // formation id from 1 shows its skill picture.
    void showForBattle(const rt::Ref<utils::HashMap>& value, std::int32_t formation_id = 0);
    // The list's ships (null or empty: the list empties, nothing else changes).
    void setList(const rt::Ref<utils::IHashMap>& value);
    // The opener's bindings, stopped while the panel is open.
    std::vector<rt::Ref<utils::bind::BindUtils>> parentBindArray;
    void setParentBind(bool value);

    // Shows a ship (null: the display empties, the captain and the tips stay).
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    void clear();
    // The sell button: refused on a slot or route ("380023"), else asked.
    void sellHandler(rt::MouseEvent* e = nullptr);

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& spaceList() const { return imgLIst; }
    const rt::Ref<ui::Page1>& shipPage() const { return _shipPage; }
    const rt::Ref<fleet::captain::CaptainItem>& captainItem() const { return _captainItem; }
    const rt::Ref<ShipItem>& shipicon() const { return _shipicon; }

    rt::Ref<vo::shipyard::ShipSimpleVO> selectShip;
    rt::Ref<utils::HashMap> shipData;

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::InteractiveObject> sellBtn, cancelBtn;
    rt::Ref<display::GameTextField> nameText, tejiText, levelText, sailorText, supplyText, speedText, attackText,
        defendText, infoText, skillText, maxSailorText, maxAltText, maxSupplyText, maxCargoText, stuffText,
        spiritTitleText;
    rt::Ref<rt::DisplayObject> skillIcon, sailorIcon, dockIcon, speedIcon, artilleryIcon, defendIcon;
    rt::Ref<rt::Sprite> shipImg, formationIcon, blessBG;
    rt::Ref<fleet::equipment::EquipmentPlace> aftercastle, bowImg, armor, artillery;
    rt::Ref<gameUI::StartNumberScript> star;

protected:
    void startup() override;
    void reset() override;
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;

private:
    ShipDetailDisplay display() const;
    void initBlessBg();
    void clearPlaces();
    void shipItemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void shipSelectChangeHandler(components::velmarComponents::events::ListEvent& e);
    void shipPageChange(events::core::PageEvent& e);
    void shipOver(components::velmarComponents::events::ListEvent& e);
    void shipOut(components::velmarComponents::events::ListEvent& e);
    void placeOver(components::velmarComponents::events::ItemRendererEvent& e);
    void placeOut(components::velmarComponents::events::ItemRendererEvent& e);
    void blessOver(rt::MouseEvent& e);
    void stuffOver(rt::MouseEvent& e);
    void spiritOver(rt::MouseEvent& e);
    void blessTipOut(rt::MouseEvent& e);
    void captainOver(rt::MouseEvent& e);
    void captainOut(rt::MouseEvent& e);
    void stageClick(rt::MouseEvent& e);
    void sellClicked(rt::MouseEvent& e) { sellHandler(&e); }
    void cancelClicked(rt::MouseEvent& e) { click_closeBtn(&e); }
    void setPages(std::int32_t count);

    ui::Layout _layout;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::velmarComponents::List> _list, imgLIst;
    rt::Ref<ui::Page1> _shipPage;
    rt::Ref<ShipItem> _shipicon;
    rt::Ref<fleet::captain::CaptainItem> _captainItem;
    rt::Connections _selection;  // the list's ITEM_SELECTED, by mode
    rt::Connections _listeners;  // of an opening
    utils::bind::Bindings _bindings;  // ships and selectShip, bound while open
};

}  // namespace game::module::shipyard
