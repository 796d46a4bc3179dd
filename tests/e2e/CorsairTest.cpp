// The corsair scene end to end: from the main city into the home harbour, whose bottom bar's
// corsair button loads the corsair scene; its data reply draws four route ships and seven wanted
// rows, each with its warrant's title; a tap on the ship of route 1 plunders it, the reply's
// battle id plays the plunder scene (the two ships on the battle layer) and then the battle
// report of that id.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corsair/ArrestWarrantRecordInfo.h"
#include "game/module/corsair/ArrestWarrantRecordItem.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/corsair/CorsairInfoSprite.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/module/corsair/CorsairRouteItem.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/OpenerRecorder.h"

namespace {

using game::module::corsair::Corsair;
using testsupport::LocalServer;
using testsupport::namePath;

// Drives the client only through taps on named display objects and checks each step from three
// sides: the model, the display tree and the server's request counts. Every stage waits in settle
// for the state the next one needs, so the order of the steps is fixed: the harbour must be up
// before its bar button is tapped, and the scene's data must be in before the ships are read. The
// fixture adds nothing to its base.
class CorsairTest : public BundledClientFixture {};

TEST_F(CorsairTest, TheCorsairButtonOpensTheSeaMapWhereATappedShipIsPlundered) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->inSideBtn());
    const auto& bar = hud->getBottomBar();
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    // The scene number alone would not do: the tap below needs the corsair button on the stage and
    // visible.
    ASSERT_TRUE(settle([&] {
        return main->nowScene() == harbourScene && bar->corsairBtn && bar->corsairBtn->stage() && bar->corsairBtn->visible();
    }));
    const rt::String button = namePath(*bar->corsairBtn);
    EXPECT_TRUE(button.toUtf8().ends_with("gameUI.bottomBar.harborLayer.corsairBtn")) << button.toUtf8();
    input.clickOn(button);

    rt::Ref<Corsair> scene;
    // The predicate assigns scene itself, so the poll that succeeds leaves it set for the rest of
    // the test. The request count must be exactly 1, so a second data request fails the wait.
    ASSERT_TRUE(settle([&] {
        scene = Corsair::existing();
        return scene && main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::CORSAIR) && scene->stage() &&
               count(server, "corsair/getdata") == 1 && scene->routeItems().size() == 4 && rt::Http::activeTransfers() == 0;
    }));
    std::vector<std::string> routes;
    for (const auto& item : scene->routeItems()) routes.push_back(item->name().toUtf8());
    // The comparison is by position, with route3 ahead of route2. The steps below rely on it,
    // taking the front item as route 1.
    EXPECT_EQ(routes, (std::vector<std::string>{"route1", "route3", "route2", "route4"})) << "by their crossing of the diagonal";
    const auto& wanted = scene->info()->wanted()->list();
    ASSERT_TRUE(wanted);
    // A wrong count does not stop the test; the loop goes by the real number of children and still
    // checks each row.
    EXPECT_EQ(wanted->numChildren(), 7);
    for (int i = 0; i < wanted->numChildren(); ++i) {
        const auto row = rt::as<game::module::corsair::ArrestWarrantRecordItem>(wanted->getChildAt(i));
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->arrestWarrantTitleText->text().isEmpty()) << "rank " << i + 1 << " reads its warrant's title";
    }
    ASSERT_TRUE(settle([&] { return scene->routeItems().front()->tween() != nullptr; })) << "the ships sail";

    // The player taps route 1's ship once it has sailed onto the screen.
    const auto route1 = scene->routeItems().front();
    // An empty reason means that the ship can be tapped. On a timeout the reason is asked for
    // again and printed.
    ASSERT_TRUE(settle([&] { return input.driver().whyOutOfReach(*route1).isEmpty(); }))
        << input.driver().whyOutOfReach(*route1).toUtf8();
    input.clickOn(namePath(*route1));
    const auto& vo = game::module::corsair::CorsairModelLocator::getInstance()->corsairVO;
    // The request reaches the server before its reply is applied, so the count alone could hold
    // while the battle id is still empty.
    ASSERT_TRUE(settle([&] { return count(server, "corsair/plunder") == 1 && !vo->corsairBattle().isEmpty(); }));
    EXPECT_EQ(vo->corsairBattle().toUtf8(), "corsair-plunder-1") << "the plunder of route 1";
    EXPECT_EQ(scene->battleLayer()->numChildren(), 2) << "the player's flagship and the victim";
    EXPECT_TRUE(scene->battleLayer()->getChildByName(u"attacker") && scene->battleLayer()->getChildByName(u"victim"));

    // At least one request is enough here, unlike the exact counts above.
    ASSERT_TRUE(settle([&] { return count(server, "battle/show") >= 1; })) << "the battle report follows the effect";
    const auto calls = testsupport::openerCalls();
    // The recorded call must end in the battle id read from the model above; other calls may stand
    // before or after it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showFight:null|corsair-plunder-1"), calls.end());
}

}  // namespace
