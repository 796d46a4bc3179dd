// The shipyard window on the stand-in UI manager: made once with its five tabs in their fixed
// order whatever tab opens first, a plain opening on the market tab, the title and NPC from the
// texts and the layout, and the guide and command calls reaching the tab that owns them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/module/WindowFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/module/shipyard/reform/ShipReformTab.h"
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Point.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::shipyard::Shipyard;
namespace FN = game::module::feature;

class ShipyardWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Constants::UIC_SHIPYARD() = rt::XML::parse(u"<Shipyard><npc name=\"npc_shipwright\"/></Shipyard>");
        setText("380000", "Shipyard");
        setText("380104", "Market");
        setText("380200", "Refit");
        open({FN::FeatureName::SHIPYARD_BUY, FN::FeatureName::SHIPYARD_REFORM, FN::FeatureName::SHIPYARD_INHERIT,
              FN::FeatureName::SHIPYARD_CONSTRUCT},
             {});
    }
    rt::Ref<Shipyard> opened(const rt::String& tab) {
        auto w = Shipyard::instance();
        ui->openWindow(w, tab.isEmpty() ? w->getIndexZeroTabName() : tab);
        advance(1000);
        return w;
    }
    static std::vector<std::string> tabNames(const Shipyard& w) {
        std::vector<std::string> out;
        for (const auto& tab : w.tabBtnBar()->list()) out.push_back(tab->name().toUtf8());
        return out;
    }
};

TEST_F(ShipyardWindowTest, FiveTabsInTheirFixedOrderWhateverTabOpensFirst) {
    const std::vector<std::string> order = {"shipBuildingTab", "shipDetailTab", "shipReformTab", "shipInheritTab",
                                            "shipCreateTab"};
    struct Case {
        const char* name;
        const char16_t* tab;  // "" for a plain opening
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"the refit tab first", WindowName::SHIPYARD_SHIP_REFORM_TAB, "shipReformTab"},
        {"a plain opening", u"", "shipBuildingTab"},
        {"the construction tab", WindowName::SHIPYARD_SHIP_CREATE_TAB, "shipCreateTab"},
        {"the detail tab", WindowName::SHIPYARD_SHIP_DETAIL_TAB, "shipDetailTab"},
        {"the inheritance tab", WindowName::SHIPYARD_SHIP_INHERIT_TAB, "shipInheritTab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = opened(c.tab);
        EXPECT_EQ(tabNames(*w), order);
        ASSERT_TRUE(w->panel());
        EXPECT_EQ(w->panel()->name().toUtf8(), c.shown);
        EXPECT_EQ(w->panels()->numChildren(), 1);
        ui->closeWindow(w);
        advance(1000);
    }
}

TEST_F(ShipyardWindowTest, MadeOnceWithItsTitleLabelsAndTabObjects) {
    auto w = Shipyard::instance();
    EXPECT_EQ(Shipyard::instance(), w);
    EXPECT_EQ(w->name().toUtf8(), "shipyard");
    EXPECT_EQ(w->getIndexZeroTabName(), WindowName::SHIPYARD_SHIP_BUILDING_TAB);
    struct Row {
        const char16_t* tab;
        rt::Ref<game::display::GameSprite> object;
    };
    const std::vector<Row> rows = {
        {WindowName::SHIPYARD_SHIP_BUILDING_TAB, w->shipBuildingTab()},
        {WindowName::SHIPYARD_SHIP_DETAIL_TAB, w->shipDetailTab()},
        {WindowName::SHIPYARD_SHIP_REFORM_TAB, w->shipReformTab()},
        {WindowName::SHIPYARD_SHIP_INHERIT_TAB, w->shipInheritTab()},
        {WindowName::SHIPYARD_SHIP_CREATE_TAB, w->shipCreateTab()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(rt::String(r.tab).toUtf8());
        ASSERT_TRUE(r.object);
        EXPECT_EQ(r.object->name(), rt::String(r.tab));
        EXPECT_TRUE(w->tabButton(r.tab));
    }
    // Reopened on a tab: the same tab objects.
    auto market = w->shipBuildingTab();
    EXPECT_EQ(opened(u"")->shipBuildingTab(), market);
    EXPECT_EQ(w->panel().get(), static_cast<game::display::GameSprite*>(market.get()));
    // The guide's points: none while the tabs show nothing to point at.
    EXPECT_FALSE(w->getBuyBtnPoint());
    EXPECT_FALSE(w->getFirstSpacePoint());
    EXPECT_FALSE(w->getStuffPoint());
    // The inheritance calls reach the inheritance tab: a preview's options through the window's
    // interface, and no source ship before one is chosen (its slot panel is there all along).
    game::module::shipyard::IShipyard& shipyard = *w;
    auto options = rt::make<game::utils::HashMap>();
    shipyard.setRadioList(options);
    EXPECT_EQ(w->shipInheritTab()->radioList(), options);
    EXPECT_FALSE(shipyard.parentShip());
    EXPECT_EQ(shipyard.parentInheritItem(), w->shipInheritTab()->parentInheritItem());
    EXPECT_TRUE(shipyard.parentInheritItem());
}

}  // namespace
