#pragma once
// The golden boat offer: a purchase panel showing the offered ship in a paged 3 x 2 ship list
// (one ship from the offer reply, selected), the partner's portrait placed by the layout's config,
// the gold price and (outside QQ) the VIP level it requires. OK buys ("fleet/take_golden_boat")
// unless the player already owns the ship (then the owned-ship message); the panel stays open
// and its OK button is disabled until the purchase's reply, so a second press sends nothing.
//
//   GoldenBoatPanel::show(rt::null);                       // made and centred on first use
//   GoldenBoatPanel::existing()->showForBattle(ships);     // the list, a pick selects in the panel
//
// While shown, the list follows MainVO ships and the selection MainVO selectShip (bindings from
// setValue to reset); the ship picture's hover shows the ship tip, the portrait's the partner tip.
// Without a golden-boat record setValue shows nothing.
//
// Layout: GameUI.xml "goldenBoat/shipDetail" ("shipDetailjp" in Japanese): shipImg, girlMc,
// girlName, shipName, the texts, shipList and shipPage (property), config (girlX, girlY,
// girlNameX, girlNameY).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI::worldActivity::goldenBoat {

class GoldenBoatPanel : public BuyBasicSinglePanel, public rt::Singleton<GoldenBoatPanel> {
    RT_CLASS(GoldenBoatPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<GoldenBoatPanel>::Token;
    using rt::Singleton<GoldenBoatPanel>::getInstance;
    using rt::Singleton<GoldenBoatPanel>::exists;
    using rt::Singleton<GoldenBoatPanel>::existing;

    static constexpr double WIDTH = 520, HEIGHT = 460;

    static void show(const rt::Value& value);
    // The owned-ship message: "2900005" with the ship's title in its rarity colour.
    static void ownedShipMessage(const vo::shipyard::ShipSimpleVO& ship);

    explicit GoldenBoatPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    // The ships into the list, the first selected; from now on a pick selects in the panel only.
    void showForBattle(const rt::Ref<utils::HashMap>& ships);
    void setList(const rt::Ref<utils::IHashMap>& value);
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    // The purchase (OK): once, until purchaseEnded.
    void confirmFunction();
    // The purchase's reply arrived (either way): OK works again.
    void purchaseEnded();
    bool purchasePending() const { return _purchasePending; }
    void cancelHandler(rt::MouseEvent* e);

    const std::uint32_t shipEachNum = 6;
    rt::Ref<rt::DisplayObject> shipImg;
    rt::Ref<rt::DisplayObject> girlMc;
    rt::Ref<rt::DisplayObject> shipName;
    rt::Ref<rt::DisplayObject> girlName;
    rt::Ref<ui::Page1> _shipPage;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<vo::shipyard::ShipSimpleVO> selectShip;
    rt::Ref<utils::IHashMap> shipData;

protected:
    void startup() override;
    void reset() override;

private:
    rt::Ref<vo::main::WorldGameVO> record() const;
    void shipSelectChangeHandler(components::velmarComponents::events::ListEvent& e);
    void shipPageChange(events::core::PageEvent& e);
    void shipItemMouseOverHandler(rt::MouseEvent& e);
    void shipItemMouseOutHandler(rt::Event& e);
    void postMouseOverHandler(rt::MouseEvent& e);
    void postMouseOutHandler(rt::MouseEvent& e);
    void unbindModel();

    ui::Layout config;
    rt::Ref<vo::main::MainVO> _main;
    bool _purchasePending = false;
    bool _picksInPanel = false;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::goldenBoat
