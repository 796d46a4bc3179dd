// The discovery voyage end to end: from the home harbour the bottom bar's map button opens the
// discovery scene, whose harbour list brings the scopes; the scope voyage (NORMAL) is chosen and
// the sail button passes the cool-down check (this copy of the login gives the player discovery
// tokens) and sends "discover/sail", whose reply puts the discovery cool-down into the main
// model's cool-downs, leaves the found harbour waiting for the map and keeps no report of a
// harbour; the home harbour's scene switch shows the outcome panel with the harbour's picture,
// which types the reply's text; a tap on it returns to the discovery scene, where the found
// harbour is presented and its new-harbour panel shows its name.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/MapWheel.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/IHashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemListVO.h"
#include "game/display/GameTextField.h"
#include "game/module/discover/Discover.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/components/GameLoader.h"
#include "game/utils/MoveHtmlText.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using testsupport::LocalServer;
using testsupport::namePath;

class DiscoverVoyageTest : public BundledClientFixture {};

TEST_F(DiscoverVoyageTest, TheMapButtonOpensTheSceneAndAScopeVoyageLands) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json",
                    "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 0,",
                    "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 2,");
    // A harbour still to be found: in the static table and, once found, in the harbour list.
    content.replace("static/harbors.json", "[\n {\n  \"harbor_id\": 1,",
                    "[\n {\"harbor_id\": 12, \"name\": \"farcove\", \"title\": \"Far Cove\", \"region_id\": 1, "
                    "\"coordinate_x\": 1150, \"coordinate_y\": 860, \"scale\": \"SMALL\", \"introduction\": \"A quiet cove.\", "
                    "\"template\": \"city1\", \"bargirl_id\": 1, \"specialties\": []},\n {\n  \"harbor_id\": 1,");
    content.replace("server/replies/navigate/get_harbors.json", "\"harbors\": [\n",
                    "\"harbors\": [\n    {\"harbor_id\": 12, \"region_id\": 1, \"title\": \"Far Cove\", \"specialties\": [], "
                    "\"need_supplies\": 20, \"carry_supplies\": 120},\n");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto locator = game::model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    auto& input = rt::Stage::getInstance()->input();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->inSideBtn());
    const auto& bar = hud->getBottomBar();
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && manager->mapWheel().armed(); }));
    ASSERT_TRUE(bar->mapBtn && bar->mapBtn->stage());
    EXPECT_NE(namePath(*bar->mapBtn).indexOf(u"bottomBar.harborLayer.mapBtn"), -1);
    input.clickOn(namePath(*bar->mapBtn));

    const auto discoverScene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
    rt::Ref<game::module::discover::Discover> scene;
    ASSERT_TRUE(settle([&] {
        scene = game::module::discover::Discover::existing();
        return main->nowScene() == discoverScene && scene && scene->discoverBtn && scene->discoverBtn->stage() &&
               scene->slectScope() == u"SCOPE3";
    }));
    const auto maps = game::model::ItemModelLocator::getInstance()->mapsItems->itemList->showList();
    ASSERT_TRUE(maps);
    EXPECT_EQ(maps->length(), 2) << "the harbour list's treasure maps";
    input.clickOn(namePath(*scene->normalRaido));
    ASSERT_TRUE(scene->normalRaido->selected());
    input.clickOn(namePath(*scene->discoverBtn));
    ASSERT_TRUE(settle([&] {
        const auto discover = locator->coolDown->discover();
        return discover && discover->left_time == 600;
    })) << [&] {
        std::string out;
        for (const auto& a : server.gameActions()) out += a + " ";
        const auto d = locator->coolDown->discover();
        if (d) out += " tokens " + std::to_string(d->tokens) + " left " + std::to_string(d->left_time);
        out += " panel " + std::to_string(scene->panel->visible()) + " stage " + std::to_string(scene->discoverBtn->stage() != nullptr);
        return out;
    }();
    ASSERT_TRUE(locator->discoverHarborList);
    ASSERT_EQ(locator->discoverHarborList->length(), 1u);
    EXPECT_EQ(rt::toUint32(locator->discoverHarborList->get(0)), 12u);
    EXPECT_EQ(locator->discoverEvent, u"EVENT_HARBOR");
    EXPECT_TRUE(locator->discoverReportData.isNullish()) << "a harbour's voyage keeps no report";

    // The scene switch hides the interface and shows the outcome panel, which types the text.
    using game::module::discover::DiscoverInfoPanel;
    rt::Ref<DiscoverInfoPanel> outcome;
    ASSERT_TRUE(settle([&] {
        outcome = DiscoverInfoPanel::existing();
        return outcome && outcome->stage() && outcome->armed();
    }));
    EXPECT_EQ(outcome->imgLoad->url(), u"assets/img/discover/event_harbor.jpg");
    EXPECT_NE(outcome->infoTxt->text().indexOf(u"Beyond the reef"), -1) << outcome->infoTxt->text().toUtf8();
    EXPECT_NE(outcome->infoTxt->text().indexOf(u"Far Cove"), -1);
    EXPECT_TRUE(outcome->textLink->visible());

    // A tap goes on: back to the discovery scene, where the found harbour glows on the map and
    // its panel shows a second later.
    input.clickOn(namePath(*outcome));
    ASSERT_TRUE(settle([&] { return !outcome->stage() && main->nowScene() == discoverScene; }));
    rt::Ref<game::module::discover::DiscoverNewHarborPanel> found;
    ASSERT_TRUE(settle([&] {
        found = game::module::discover::DiscoverNewHarborPanel::existing();
        return found && found->isStartup && found->stage();
    }));
    EXPECT_EQ(found->harborId(), 12u);
    EXPECT_NE(found->harborTitleText->htmlText().indexOf(u"Far Cove"), -1);
    EXPECT_TRUE(scene->sailLayer->getChildByName(u"portIcon12"));
    EXPECT_EQ(locator->discoverHarborList->length(), 0u);
}

}  // namespace
