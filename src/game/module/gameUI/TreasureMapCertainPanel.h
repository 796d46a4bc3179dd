#pragma once
// The treasure-map voyage confirmation: the map's chance of success and a box that buys a
// certain result for the map's gold price (ticked: the price and "100%"). OK runs the discovery
// cool-down check (CDRequestManager::checkCDDO with the HUD's DiscoverCD::LEFT_TIME) and then
// sends the voyage (DiscoverSailEvent on "game.module.discover.Discover", scope "SCOPE3") and
// closes; a purchase the check offers and the player declines leaves the dialog open.
//
//   TreasureMapCertainPanel::showPanel(rt::Value(map));   // an ItemMapVO below 100 %
//
// Layout: Discover.xml "treasureMapMustPanel" (ratioText; "checkBox" with its style and property).
#include "game/module/BuyBasicSinglePanel.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI {

class TreasureMapCertainPanel : public BuyBasicSinglePanel, public rt::Singleton<TreasureMapCertainPanel> {
    RT_CLASS(TreasureMapCertainPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<TreasureMapCertainPanel>::Token;
    using rt::Singleton<TreasureMapCertainPanel>::getInstance;
    using rt::Singleton<TreasureMapCertainPanel>::exists;
    using rt::Singleton<TreasureMapCertainPanel>::existing;

    // Opens the one dialog for a map (an ItemMapVO; anything else: no map).
    static void showPanel(const rt::Value& value = rt::null);

    explicit TreasureMapCertainPanel(Token);
    void onCreated(Token);

    // Takes the map, shows its chance and hands the price to the base.
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<display::GameTextField> ratioText;
    const rt::Ref<components::CheckBox>& checkBox() const { return _checkBox; }

protected:
    void startup() override;
    void reset() override;

private:
    void checkBoxClick(rt::MouseEvent& event);
    void request();
    void requestFun(bool autoCD);
    void showChance();

    rt::Ref<components::CheckBox> _checkBox;
    rt::Ref<vo::item::ItemMapVO> _initData;
    bool _isceten = false;
    rt::String slectScope = u"SCOPE3";
    rt::Ref<rt::DynObject> _obj;
    rt::Connections _shownListeners;  // the box's clicks, from startup to reset
};

}  // namespace game::module::gameUI
