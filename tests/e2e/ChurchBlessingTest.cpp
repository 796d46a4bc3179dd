// The church end to end: on the bundled content the main city's church button opens the church
// window on its blessing tab, which asks for the church state and shows the five priests; tapping
// the first priest's picture donates to priest 1 for coins, and once the reply has landed the
// model holds five drawn blessings under a new flag and the list shows five rows. The one-key
// pick-up under the list takes them all ("church/pickup_all"), and the back button closes the
// window.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/church/AddtionTab.h"
#include "game/module/church/FragmentComposeTab.h"
#include "game/events/church/DonateBlessEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"
#include "game/module/church/PriestListItem.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::church::Church;
using game::module::church::PriestListItem;
using testsupport::LocalServer;
using testsupport::namePath;

class ChurchBlessingTest : public BundledClientFixture {};

TEST_F(ChurchBlessingTest, TheChurchButtonOpensThePriestsAndADonationAddsABlessing) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->churchBtn);
    using game::module::feature::FeatureManager;
    // The bundled player has the church open (61), so the bottom bar shows its button.
    ASSERT_TRUE(settle([&] {
        return FeatureManager::getInstance()->getStateByKey(game::module::feature::FeatureViewKey::BOTTOM_ICON_CHURCH) ==
               FeatureManager::SHOW;
    }));
    ASSERT_TRUE(settle([&] { return hud->getBottomBar()->churchBtn->visible(); }));
    const std::string path = namePath(*hud->getBottomBar()->churchBtn).toUtf8();
    const std::string tail = "gameUI.bottomBar.cityLayer.churchBtn";
    ASSERT_GE(path.size(), tail.size());
    EXPECT_EQ(path.substr(path.size() - tail.size()), tail);
    input.clickOn(rt::String::fromUtf8(path));
    ASSERT_TRUE(settle([&] { return Church::exists() && Church::existing()->panel(); }));
    const auto tab = Church::existing()->getBlessTab();
    EXPECT_EQ(Church::existing()->panel().get(), tab.get());
    ASSERT_TRUE(settle([&] { return tab->priestList()->numChildren() == 5; }));
    EXPECT_EQ(count(server, "church/get_bless"), 1u);

    std::uint32_t sentId = 0;
    bool sentGold = true;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_CHURCH);
    channel->addEventListener(game::events::church::DonateBlessEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        auto& d = static_cast<game::events::church::DonateBlessEvent&>(e);
        sentId = d.id;
        sentGold = d.is_use_gold;
    });
    const auto bless = game::model::ChurchModelLocator::getInstance()->bless;
    const auto flagBefore = bless->blessesFlag();
    const auto first = rt::as<PriestListItem>(tab->priestList()->getChildAt(0));
    ASSERT_TRUE(first && first->image());
    input.clickOn(namePath(*first->image()));
    EXPECT_EQ(sentId, 1u);
    EXPECT_FALSE(sentGold);
    ASSERT_TRUE(settle([&] { return count(server, "church/donate_bless") == 1 && tab->blessList()->numChildren() == 5; }));
    ASSERT_TRUE(bless->blesses);
    EXPECT_EQ(bless->blesses->length(), 5);
    EXPECT_NE(bless->blessesFlag(), flagBefore);

    input.clickOn(namePath(*tab->onePickBtn));
    ASSERT_TRUE(settle([&] { return count(server, "church/pickup_all") == 1 && tab->blessList()->numChildren() == 0; }));
    input.clickOn(namePath(*tab->backBtn));
    ASSERT_TRUE(settle([&] { return !Church::existing()->stage(); }));
    channel->removeEventListener(game::events::church::DonateBlessEvent::EVENT_ID, this, u"e2e");
}

// The warehouse and the ships on the slot tab and the fragments on the fragment tab, each reached
// by its tab button: the bundled warehouse's 14 entries less the fragment item on two pages of 12,
// the reply's three ships with the shown one's slots, and the 25 fragments it holds.
TEST_F(ChurchBlessingTest, TheSlotAndFragmentTabsShowTheWarehouseAndTheFragmentsOwned) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->churchBtn);
    ASSERT_TRUE(settle([&] { return hud->getBottomBar()->churchBtn->visible(); }));
    input.clickOn(namePath(*hud->getBottomBar()->churchBtn));
    ASSERT_TRUE(settle([&] { return Church::exists() && Church::existing()->panel(); }));
    const auto window = Church::existing();
    const auto button = [&](const char16_t* name) -> rt::Ref<game::components::TabButton> {
        for (const auto& b : window->tabBtnBar()->list())
            if (b->name() == name) return b;
        return nullptr;
    };
    const auto slots = button(u"addtionTab");
    ASSERT_TRUE(slots && slots->stage());
    input.clickOn(namePath(*slots));
    const auto tab = window->getAddtionTab();
    ASSERT_TRUE(settle([&] { return count(server, "fleet/blessings") == 1 && tab->blessData(); }));
    EXPECT_EQ(window->panel().get(), tab.get());
    EXPECT_EQ(tab->blessData()->length(), 23);  // 13 blessings, 10 places
    EXPECT_EQ(tab->blessList()->numChildren(), 12);
    EXPECT_EQ(game::model::ChurchModelLocator::getInstance()->bless->haveFragments(), 25u);
    // The reply's ships on one page, and the shown ship's slots: as many open as it has, the
    // rest locked, its blessing on its slot.
    ASSERT_TRUE(settle([&] { return tab->shipList()->numChildren() == 3 && tab->shownShip(); }));
    EXPECT_EQ(tab->shipPage()->numText()->text(), u"1  /  1");
    const auto& ship = tab->shownShip();
    for (std::size_t i = 0; i < tab->lockItems().size(); ++i)
        EXPECT_EQ(tab->lockItems()[i]->visible(), i >= ship->blessing_lattice) << i;
    EXPECT_EQ(tab->equipList()->numChildren(), ship->blessings->length());

    const auto fragments = button(u"fragmentTab");
    ASSERT_TRUE(fragments);
    input.clickOn(namePath(*fragments));
    const auto fragmentTab = window->getFragmentComposeTab();
    ASSERT_TRUE(settle([&] { return count(server, "fleet/blessings") == 2 && window->panel().get() == fragmentTab.get(); }));
    ASSERT_TRUE(fragmentTab->catalogue());
    EXPECT_EQ(fragmentTab->catalogue()->length(), 3);
    EXPECT_EQ(fragmentTab->fragments(), 25);
}

}  // namespace
