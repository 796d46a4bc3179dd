#pragma once
// The shipyard window: the market tab "shipBuildingTab", the detail tab "shipDetailTab", the
// refit tab "shipReformTab", the inheritance tab "shipInheritTab" and the construction tab
// "shipCreateTab", in that order (the first is the one a plain opening shows), each with the NPC.
// Made on its first opening and kept for the run, with its tabs and their state; the shipyard's
// front controller is installed at start (its requests may come before the window), so the
// window makes none. A "close" on the channel Constants::MN_SHIPYARD (the tabs' cancel buttons)
// closes it. Which tab buttons are offered is the feature gating's (the window adds all five).
//
//   auto m = Shipyard::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_SHIPYARD ("Shipyard"): npc (name).
#include "game/module/TabWindow.h"
#include "game/module/shipyard/IShipyard.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::shipyard {

namespace shipbuilding {
class ShipBuildingTab;
}
namespace shipDetail {
class ShipDetailTab;
}
namespace reform {
class ShipReformTab;
}
namespace inherit {
class ShipInheritTab;
}
namespace create {
class ShipCreateTab;
}

class Shipyard : public TabWindow, public IShipyard, public rt::Singleton<Shipyard> {
    RT_CLASS(Shipyard, TabWindow)
public:
    explicit Shipyard(Token);
    void onCreated(Token);
    static rt::Ref<Shipyard> instance() { return getInstance(); }

    rt::Ref<rt::Point> getBuyBtnPoint() override;
    rt::Ref<rt::Point> getFirstSpacePoint() override;
    rt::Ref<rt::Point> getStuffPoint() override;
    void dealWithTempStuffArray(std::int32_t type) override;
    void setRadioList(const rt::Ref<game::utils::HashMap>& value) override;
    rt::Ref<game::vo::shipyard::ShipSimpleVO> parentShip() override;
    rt::Ref<inherit::ShipInheritItem> parentInheritItem() override;

    const rt::Ref<shipbuilding::ShipBuildingTab>& shipBuildingTab() const { return _shipBuildingTab; }
    const rt::Ref<reform::ShipReformTab>& shipReformTab() const { return _shipReformTab; }
    const rt::Ref<shipDetail::ShipDetailTab>& shipDetailTab() const { return _shipDetailTab; }
    const rt::Ref<inherit::ShipInheritTab>& shipInheritTab() const { return _shipInheritTab; }
    const rt::Ref<create::ShipCreateTab>& shipCreateTab() const { return _shipCreateTab; }
    // The tab button of that tab name; null for another name.
    rt::Ref<components::TabButton> tabButton(const rt::String& name) const { return getTabBtnByName(name); }

private:
    void onClose(rt::Event&);

    rt::Ref<shipbuilding::ShipBuildingTab> _shipBuildingTab;
    rt::Ref<reform::ShipReformTab> _shipReformTab;
    rt::Ref<shipDetail::ShipDetailTab> _shipDetailTab;
    rt::Ref<inherit::ShipInheritTab> _shipInheritTab;
    rt::Ref<create::ShipCreateTab> _shipCreateTab;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::shipyard
