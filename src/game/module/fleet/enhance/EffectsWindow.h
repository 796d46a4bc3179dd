#pragma once
// The enhancement effects window: a ship's advanced effects (its EnhanceVO's advances), one
// EffectRaido cell each in EffectsWindow::group, with the chosen effect's gold price. The effect
// last clicked is remembered by its efficiency (module "enhance", key "enhanceEffect"), so a
// later ship finds its effect of the same efficiency whatever its id; a remembered efficiency
// that no effect has chooses the last effect. OK sends "fleet/enhance_change" for the ship and
// the chosen effect.
//
//   EffectsWindow::show(ship);   // the advanced panel's effects button, for a ship with effects
//
// Layout: Fleet.xml "enhance/effectsWindow" (enhancelist: the list's place in the body).
#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/vo/Forward.h"

namespace game::module::fleet::enhance {

class EffectsWindow : public BuyBasicSinglePanel, public rt::Singleton<EffectsWindow> {
    RT_CLASS(EffectsWindow, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<EffectsWindow>::Token;
    using rt::Singleton<EffectsWindow>::getInstance;
    using rt::Singleton<EffectsWindow>::exists;
    using rt::Singleton<EffectsWindow>::existing;

    // The effect cells' group (made anew before each new list), for the run.
    static rt::Ref<components::RadioButtonGroup>& group();
    static void show(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);

    explicit EffectsWindow(Token);
    void onCreated(Token);

    // The ship's effects and the remembered one chosen (a ship without effects changes nothing).
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<vo::shipyard::ShipSimpleVO> selectShip;
    rt::Ref<components::velmarComponents::List> enhancesList;
    const rt::Ref<vo::fleet::EnhanceSimpleVO>& selectEnhance() const { return _selectEnhance; }

protected:
    void startup() override;
    void reset() override;

private:
    void enhancesItemClick(components::velmarComponents::events::ListEvent& e);
    void confirmFunction();

    rt::Ref<vo::fleet::EnhanceSimpleVO> _selectEnhance;
    rt::Connections _listListeners;  // the last member: it goes first
};

}  // namespace game::module::fleet::enhance
