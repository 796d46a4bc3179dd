// The church end to end: on the bundled content the main city's church button opens the church
// window on its blessing tab, which asks for the church state and shows the five priests; tapping
// the first priest's picture donates to priest 1 for coins, and once the reply has landed the
// model holds five drawn blessings under a new flag and the list shows five rows. The one-key
// pick-up under the list takes them all ("church/pickup_all"), and the back button closes the
// window.
// In both builds: a warehouse whose blessings include one without its owned-item id and an empty
// object shows both in the grid beside the others.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/church/AddtionTab.h"
#include "game/module/church/FragmentComposeTab.h"
#include "game/events/church/DonateBlessEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"
#include "game/module/church/ItemBless.h"
#include "game/module/church/PriestListItem.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/Sprite.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"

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

// The warehouse in each build, on a copy of the content whose warehouse reply this road rewrites.
class ChurchWarehouseBuildTest : public ChurchBlessingTest, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    // The "blessings" of the warehouse reply (server/replies/fleet/blessings.json) in the copy,
    // changed by edit.
    static void rewriteWarehouse(const testsupport::ContentCopy& content, const std::function<void(rt::Array&)>& edit) {
        content.editJson("server/replies/fleet/blessings.json", [&](const rt::Value& reply) {
            const auto root = reply.as<rt::DynObject>();
            const auto blessings = root ? root->get(u"blessings").as<rt::Array>() : nullptr;
            ASSERT_TRUE(blessings);
            edit(*blessings);
        });
    }
};

// What a warehouse cell shows the player: nothing for a hidden cell, else its icon's picture
// ("-" without one) and its level line ("-" when the line is hidden).
std::string cellShows(const rt::Ref<rt::DisplayObject>& child) {
    const auto cell = rt::as<game::module::church::ItemBless>(child);
    if (!cell || !cell->visible()) return "";
    std::string icon = "-";
    if (cell->iconImg && cell->iconImg->numChildren() > 0)
        if (const auto loader = rt::as<game::components::GameLoader>(cell->iconImg->getChildAt(0))) {
            icon = loader->url().toUtf8();
            const std::string folder = "assets/img/items/", kind = ".png";
            if (icon.rfind(folder, 0) == 0) icon = icon.substr(folder.size());
            if (icon.size() >= kind.size() && icon.compare(icon.size() - kind.size(), kind.size(), kind) == 0)
                icon.resize(icon.size() - kind.size());
        }
    const std::string level = cell->blessLVText && cell->blessLVText->visible() ? cell->blessLVText->text().toUtf8() : "-";
    return icon + " " + level;
}

// The warehouse lists, after the bundled fourteen, a blessing of kind 6003 at level 4 without its
// owned-item id and an empty object. On the slot tab, reached by its tab button, the grid shows
// the bundled thirteen blessings (the fragment item counted apart) and the two new ones, rarest
// first: the blessing without its id beside the other high tides, the empty one (a kind the table
// lacks, rarity 0) last before the placeholders, as a blank cell (no icon, no level line). The
// two pages of twelve hold fifteen shown cells and eight hidden placeholders, and no step reading
// "blessings" fails.
TEST_P(ChurchWarehouseBuildTest, ABlessingWithoutItsIdAndAnEmptyOneTakeTheirCellsInTheGrid) {
    testsupport::ContentCopy content;
    ASSERT_NO_FATAL_FAILURE(rewriteWarehouse(content, [](rt::Array& blessings) {
        ASSERT_EQ(blessings.length(), 14u);
        blessings.push(rt::JSON::parse(R"({"item_id": 6003, "level": 4})"));
        blessings.push(rt::JSON::parse("{}"));
    }));
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    auto& input = player();
    auto hud = hudView();
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->churchBtn);
    ASSERT_TRUE(settle([&] { return hud->getBottomBar()->churchBtn->visible(); }));
    input.clickOn(namePath(*hud->getBottomBar()->churchBtn));
    ASSERT_TRUE(settle([&] { return Church::exists() && Church::existing()->panel(); }));
    const auto window = Church::existing();
    rt::Ref<game::components::TabButton> slots;
    for (const auto& b : window->tabBtnBar()->list())
        if (b->name() == u"addtionTab") slots = b;
    ASSERT_TRUE(slots && slots->stage());
    input.clickOn(namePath(*slots));
    const auto tab = window->getAddtionTab();
    ASSERT_TRUE(settle([&] { return count(server, "fleet/blessings") == 1 && tab->blessData() && tab->blessList()->numChildren() > 0; }));
    EXPECT_EQ(window->panel().get(), tab.get());
    EXPECT_EQ(game::model::ChurchModelLocator::getInstance()->bless->haveFragments(), 25u);

    const auto page = [&] {
        std::vector<std::string> cells;
        for (std::int32_t i = 0; i < tab->blessList()->numChildren(); ++i) cells.push_back(cellShows(tab->blessList()->getChildAt(i)));
        return cells;
    };
    ASSERT_TRUE(tab->blessPage()->numText());
    EXPECT_EQ(tab->blessPage()->numText()->text(), u"1  /  2");
    const std::vector<std::string> first{
        "bless_crown LV.2", "bless_crown LV.2", "bless_sun LV.1",   "bless_sun LV.1",
        "bless_storm LV.3", "bless_storm LV.3", "bless_guard LV.2", "bless_guard LV.2",
        "bless_tide LV.1",  "bless_tide LV.1",  "bless_tide LV.4",  "bless_harvest LV.3",
    };
    EXPECT_EQ(page(), first);
    // The blessing without its id is the eleventh cell, read as the reply wrote it.
    const auto noId = rt::as<game::module::church::ItemBless>(tab->blessList()->getChildAt(10));
    ASSERT_TRUE(noId && noId->vo());
    EXPECT_TRUE(noId->vo()->role_item_id.isEmpty());
    EXPECT_EQ(noId->vo()->item_id, 6003u);
    EXPECT_EQ(noId->vo()->level, 4u);

    input.clickOn(namePath(*tab->blessPage()->nextBtn()));
    ASSERT_TRUE(settle([&] { return tab->blessPage()->currentPage() == 2; })) << "the pager's next page";
    EXPECT_EQ(tab->blessPage()->numText()->text(), u"2  /  2");
    std::vector<std::string> second{"bless_harvest LV.3", "bless_harvest LV.3", "- -"};
    second.resize(11);  // the placeholders, hidden
    EXPECT_EQ(page(), second);
    // The empty blessing: a cell the player sees, holding the back alone.
    const auto empty = rt::as<game::module::church::ItemBless>(tab->blessList()->getChildAt(2));
    ASSERT_TRUE(empty && empty->vo());
    EXPECT_TRUE(empty->vo()->showFlag);
    EXPECT_EQ(empty->vo()->item_id, 0u);
    EXPECT_EQ(empty->vo()->level, 0u);
    EXPECT_TRUE(empty->vo()->role_item_id.isEmpty());
    EXPECT_FALSE(empty->vo()->effects) << "no effects";
    EXPECT_GT(empty->blessImage->numChildren(), 0) << "the cell's back";
    EXPECT_EQ(tab->blessData()->length(), 23) << "15 blessings, 8 placeholders";

    EXPECT_EQ(trace.stepFailures("blessings"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Builds, ChurchWarehouseBuildTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
