#pragma once
// The ship side the fleet window's captain and equipment tabs have in common: a page of the
// fleet's ships (six, under a pager) drawn from MainVO's ships, the selected ship from MainVO's
// selectShip, and the ship-detail link on the name. The tab's third binding (its own list) sits
// beside these two, so the ship detail takes over all three while it is open.
//
// A click on a ship selects it; a click on the selected ship opens its options. Rolling over a
// ship shows its tip unless a cell is dragged.
#include <array>
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet {

class FleetShipTab : public display::GameSprite {
    RT_CLASS(FleetShipTab, display::GameSprite)
public:
    static constexpr std::int32_t shipEachNum = 6;

    ~FleetShipTab() override;

    const rt::Ref<components::velmarComponents::List>& shipList() const { return _list; }
    const rt::Ref<ui::Page1>& shipPage() const { return _shipPage; }
    const rt::Ref<vo::shipyard::ShipSimpleVO>& selectShip() const { return _selectShip; }

    rt::Ref<rt::InteractiveObject> cancelBtn;
    rt::Ref<rt::DisplayObject> nameTitleBg, skillIcon;
    rt::Ref<rt::Sprite> shipImg;
    rt::Ref<display::GameTextField> nameText, tejiText, shipInfoText;
    rt::Ref<gameUI::StartNumberScript> star;

protected:
    FleetShipTab();

    // The tab's parts from its element entry of the fleet layout: the ship's picture and name
    // plate (where the element names one's view) first, then the named parts.
    void buildShipParts(const char16_t* entry);

    // Draws the ship chosen (null: none).
    virtual void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) = 0;
    // After a page of ships is put in the list.
    virtual void shipPageShown() {}
    virtual void shipItemMouseOutHandler(components::velmarComponents::events::ListEvent& e);

    // The ships' and selectShip's bindings and the tab's own third one (third on host's key),
    // all left unbound.
    void bindShips(const rt::Ref<rt::EventDispatcher>& host, const rt::String& key, utils::bind::Bindings::Setter third);
    void bindAll();
    void unbindAll();
    // The ship list's, ship pager's, cancel button's and ship name's listeners of a visit.
    void listenToShips(rt::Connections& visit);

    void setList(const rt::Ref<utils::HashMap>& value);
    // The selected ship's name in its rarity colour, stars, ability, detail link and picture, and
    // its cell marked in the ship list; clearShip empties the texts, stars and picture.
    void showShip(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    void clearShip();

    static gameUI::chatnew::ChatUserOptionTipPanel& options();
    static void closeShipTip();
    static std::int32_t pages(std::int32_t n, std::int32_t each);
    static void showPart(const rt::Ref<rt::InteractiveObject>& b, bool v);
    static rt::Value cellData(const components::velmarComponents::events::ListEvent& e);
    static void send(const rt::Ref<mvc::control::MvcEvent>& e);
    // The cells of a page are named by their index ("0", "1", ...), so a name path reaches each.
    static void nameCells(components::velmarComponents::List& list);
    // The yellow glow of a place a dragged cell may go to.
    static rt::Ref<rt::Array> glow(double alpha);

    ui::Layout _layout;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _shipPage;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShip;
    rt::Ref<utils::HashMap> _shipData;
    utils::CellDrag _drag;
    std::array<rt::Ref<utils::bind::BindUtils>, 3> _binds;  // ships, selectShip, the tab's own

private:
    void shipPageChange(events::core::PageEvent& e);
    void shipItemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void getShipDetailHandler(rt::MouseEvent& e);

    bool _shipRollOn = false;
    rt::Connections _shipRollListeners;  // added at the first visit, kept

protected:
    utils::bind::Bindings _bindings;  // the three of _binds
};

}  // namespace game::module::fleet
