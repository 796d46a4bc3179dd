#pragma once
// The automatic refit window: opened by the refit preview's reply on a detached ship that carries
// the proposal (spaces: the present cabins, autoSpaces: the proposed ones, total_price, auto_type
// "FIGHT" or "TRADE"). Two lists of four rows (sailor, artillery, supply, cargo; sale cabins are
// not shown) draw the present and the proposed cabins by category, the price is shown in coins.
// OK sends AutoReformEvent with the ship's role_ship_id and the previewed type, unless the price
// is 0 or less for a "TRADE" ("390017") or "FIGHT" ("390018") preview, which only shows the tip;
// a price that is no number counts as above 0. A price of 0 or less, or none, shows as 0. The
// window closes after every confirmation.
//
//   AutoReformSpacesWindow::show(previewShip);
//
// Layout: Shipyard.xml "autoReformSpacesWindow" (list, reformList and the window's texts).
#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/vo/Forward.h"

namespace game::module::shipyard::reform {

class AutoReformSpacesWindow : public BuyBasicSinglePanel, public rt::Singleton<AutoReformSpacesWindow> {
    RT_CLASS(AutoReformSpacesWindow, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<AutoReformSpacesWindow>::Token;
    using rt::Singleton<AutoReformSpacesWindow>::getInstance;
    using rt::Singleton<AutoReformSpacesWindow>::exists;
    using rt::Singleton<AutoReformSpacesWindow>::existing;

    static constexpr std::int32_t dataLine = 4;

    // Opens the one window on the preview ship (nothing for null).
    static void show(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);

    explicit AutoReformSpacesWindow(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    // The rows of one category, in the order of hashData.
    static rt::Ref<vo::shipyard::ShipSimpleVO> getHashMapByCategory(const rt::Ref<utils::HashMap>& hashData,
                                                                    const rt::String& category);

    const rt::Ref<vo::shipyard::ShipSimpleVO>& selectShip() const { return _selectShip; }
    const rt::String& spaceStyle() const { return _spaceStyle; }
    rt::Ref<components::velmarComponents::List> list, reformList;

protected:
    void reset() override;

private:
    void confirmFunction();
    void clear();

    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShip;
    rt::String _spaceStyle;
};

}  // namespace game::module::shipyard::reform
