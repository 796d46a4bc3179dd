// The uncharted waters end to end. The scene has no HUD road yet, so the run starts where a player
// inside an exploration starts: the login information carries a run and the client lands in the
// uncharted scene. The developer console's "@@jrmj@@1" enters the bundled server's scripted run
// (sea 1 at row 2, column 2); a click on the next cell of the row sends "uncharted/move", whose
// reply (a bonus) moves the run there with a new change stamp and the current-cell marker with it;
// its event panel types the reply's text and a tap closes it. The quit button's harvest panel
// leaves: "uncharted/exit" at once (a treasure was met), and home to the main city (no discovery
// voyage is in progress).
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/AppConfig.h"
#include "game/common/SceneName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/utils/MoveHtmlText.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/module/uncharted/UnchartedItem.h"
#include "game/utils/DeveloperConsole.h"
#include "game/utils/DeveloperManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::uncharted::Uncharted;
using game::module::uncharted::UnchartedItem;
using game::vo::uncharted::UnchartedStepVO;
using testsupport::LocalServer;
using testsupport::namePath;

class UnchartedWatersTest : public BundledClientFixture {
protected:
    static rt::Ref<UnchartedItem> cell(const Uncharted& scene, int r, int c) {
        const auto& list = scene._unchartedItemList;
        return list ? rt::as<UnchartedItem>(list->getChildByName(UnchartedStepVO::keyOf(r, c))) : nullptr;
    }
};

TEST_F(UnchartedWatersTest, TheConsoleEntersTheRunAStepLandsAndTheQuitGoesHome) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", "  \"keep_alive_seconds\": 60,",
                    "  \"uncharted\": {\"uncharted_id\": 1, \"row\": 0, \"col\": 0, \"offset_x\": 3, \"offset_y\": 4,\n"
                    "    \"steps\": [{\"row\": 0, \"col\": 0, \"event\": {\"event_name\": \"EVENT_NONE\"}}]},\n"
                    "  \"keep_alive_seconds\": 60,");
    game::utils::DeveloperManager::install();
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) {
        s.contentDir = content.dir().string();
        s.debug = true;  // the developer console answers in a debug run
    });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(game::common::AppConfig::isApp()) << "the application build";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto unchartedScene = static_cast<std::int32_t>(game::common::SceneName::UNCHARTED);
    rt::Ref<Uncharted> scene;
    ASSERT_TRUE(settle([&] {
        scene = Uncharted::existing();
        return main->nowScene() == unchartedScene && scene && cell(*scene, 0, 0) && cell(*scene, 0, 0)->stage();
    }));

    ASSERT_TRUE(game::utils::DeveloperConsole::parseTextClickToDo(u"@@jrmj@@1"));
    ASSERT_TRUE(settle([&] {
        return count(server, "uncharted/enter") == 1 && main->uncharted && main->uncharted->row == 2 &&
               main->uncharted->col == 2 && cell(*scene, 2, 3) && cell(*scene, 2, 3)->stage();
    }));
    EXPECT_EQ(main->nowScene(), unchartedScene) << "entering by id keeps the scene";
    EXPECT_EQ(scene->_stock->numChildren(), 1) << "the scripted run's blocked cell";
    // The scene's parts are the bundled library's symbols.
    const auto arrows = rt::as<rt::DisplayObjectContainer>(scene->unchartedDirectionFlag);
    ASSERT_TRUE(arrows);
    for (const char16_t* name : {u"UpBtn", u"DownBtn", u"LeftBtn", u"RightBtn"})
        EXPECT_TRUE(arrows->getChildByName(name)) << rt::String(name).toUtf8();
    const auto strip = rt::as<rt::DisplayObjectContainer>(scene->unchartedVerticalBg);
    ASSERT_TRUE(strip && strip->getChildByName(u"maskk"));
    EXPECT_GE(scene->moveClip->totalFrames(), 61) << "the treasure chest's opening";
    const double stamp = main->roleUncharted();

    auto& input = player();
    input.clickOn(namePath(*cell(*scene, 2, 3)->unchartedClickArea));
    ASSERT_TRUE(settle([&] { return count(server, "uncharted/move") == 1 && main->uncharted->col == 3; }));
    EXPECT_EQ(main->uncharted->row, 2u);
    EXPECT_NE(main->roleUncharted(), stamp);
    const auto landed = main->uncharted->stepAt(2, 3);
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->event, u"EVENT_BONUS");
    EXPECT_TRUE(landed->isLastStep);
    const auto now = cell(*scene, 2, 3);
    ASSERT_TRUE(now);
    EXPECT_NEAR(scene->unchartedDirectionFlag->x(), now->x() + scene->_unchartedItemList->x() - 48, 1e-9)
        << "the current-cell marker stands on the new cell";
    EXPECT_NEAR(scene->unchartedDirectionFlag->y(), now->y() + scene->_unchartedItemList->y(), 1e-9);

    // The bonus's event panel types the reply's text; a tap after it closes the panel and opens
    // the step gate again.
    using game::module::uncharted::UnchartedInfoPanel;
    rt::Ref<UnchartedInfoPanel> panel;
    ASSERT_TRUE(settle([&] {
        panel = UnchartedInfoPanel::existing();
        return panel && panel->armed();
    }));
    EXPECT_EQ(panel->infoTxt->text(), u"The fleet found a drifting crate full of coins.");
    EXPECT_FALSE(UnchartedInfoPanel::canMove());
    const auto& coolDown = game::model::MainModelLocator::getInstance()->coolDown;
    ASSERT_TRUE(coolDown && coolDown->move());
    EXPECT_EQ(coolDown->move()->tokens, 2u) << "the step spent one of the run's move tokens";
    EXPECT_EQ(coolDown->move()->token_total, 5u);
    input.clickOn(namePath(*panel->textLink));
    EXPECT_FALSE(panel->parent()) << "closed by the tap";
    EXPECT_TRUE(UnchartedInfoPanel::canMove());
    EXPECT_TRUE(main->isRewardTreasure);
    if (const auto item = rt::as<rt::DisplayObjectContainer>(now->unchartedItem))
        if (const auto fog = item->getChildByName(u"maskk")) {
            EXPECT_EQ(fog->alpha(), 0) << "the visited cell has no fog";
        }

    // The bonus ends in the treasure chest: a tap opens it and its end brings the harvest panel
    // (the quit button's own panel). Its quit sends "uncharted/exit" at once (a treasure was met),
    // and home.
    ASSERT_TRUE(scene->moveClip->stage()) << "the treasure chest is up";
    input.clickOn(namePath(*scene->moveClip));
    using game::module::uncharted::UnchartedBtnScene;
    rt::Ref<game::module::uncharted::UnchartedHarvestPanel> harvest;
    ASSERT_TRUE(settle([&] {
        harvest = UnchartedBtnScene::harvestPanel();
        return harvest && harvest->quitBtn && harvest->quitBtn->stage();
    }));
    ASSERT_TRUE(harvest->allView());
    EXPECT_GT(harvest->allView()->numChildren(), 0) << "the run's total in the reward grid";
    input.clickOn(namePath(*harvest->quitBtn));
    const auto mainCity = static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY);
    ASSERT_TRUE(settle([&] { return count(server, "uncharted/exit") == 1 && main->nowScene() == mainCity; }));
}

}  // namespace
