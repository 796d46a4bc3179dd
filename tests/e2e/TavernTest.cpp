// The tavern end to end: over a copy of the bundled content whose login stands in the bar
// girl's harbour, the main city's tavern button opens the inn, the tavern tab shows the bar
// girl from "inn/girl_dialog", and a drink sends "inn/girl_bribe" whose reply's higher favour
// level shows in the hearts and the favour tip; the tab's cancel button closes the window. In the
// bundled home harbour, which has no bar girl, the tab names the one harbour she stands in. In both
// builds a bar girl the reply gives without her name shows her hearts and favour tip, portrait-less.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TabButton.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/inn/BargirlSprite.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/inn/Inn.h"
#include "game/module/inn/OtherSprite.h"
#include "game/utils/IHashMap.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "main/Settings.h"
#include "rt/DynObject.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"

namespace {

using game::module::inn::Inn;
using testsupport::LocalServer;
using testsupport::namePath;

class TavernTest : public BundledClientFixture {
protected:
    // Opens the inn from the bottom bar's tavern button and taps its tavern tab, as a player does;
    // null (with a failure) when a step is missing.
    rt::Ref<Inn> openTavernTab() {
        auto& input = player();
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud || !hud->getBottomBar() || !hud->getBottomBar()->tavernBtn) {
            ADD_FAILURE() << "no tavern button on the bottom bar";
            return nullptr;
        }
        input.clickOn(namePath(*hud->getBottomBar()->tavernBtn));
        if (!settle([&] { return Inn::exists() && Inn::existing()->panel(); })) {
            ADD_FAILURE() << "the inn does not open";
            return nullptr;
        }
        const auto inn = Inn::existing();
        const auto tab = inn->tabButton(u"BargirlTab");
        if (!tab || !tab->visible()) {
            ADD_FAILURE() << "the inn shows no tavern tab";
            return nullptr;
        }
        input.clickOn(namePath(*tab));
        return inn;
    }
};

TEST_F(TavernTest, TheBarGirlFillsAndADrinkRaisesHerFavour) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", "\"harbor\": {\n    \"harbor_id\": 1,",
                    "\"harbor\": {\n    \"harbor_id\": 3,");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::model::MainModelLocator::getInstance()->main->harbor()->harbor_id, 3u);
    auto& input = player();
    const auto inn = openTavernTab();
    ASSERT_TRUE(inn);
    const auto girl = inn->gambleTab()->bargirlSprite();
    ASSERT_TRUE(settle([&] { return girl->visible() && !girl->talkText()->currentText().isEmpty(); }));
    EXPECT_EQ(count(server, "inn/girl_dialog"), 1u);
    EXPECT_FALSE(inn->gambleTab()->otherSprite()->visible());
    EXPECT_NE(girl->talkText()->currentText().indexOf(u"Welcome, captain."), -1);
    EXPECT_EQ(girl->heartContainer()->numChildren(), 1);
    ASSERT_TRUE(girl->roleList()->data());
    EXPECT_EQ(girl->roleList()->data()->length(), 5);
    const auto tip = [&] { return game::utils::ToolTipUtil::getInstance(girl->heartContainer())->toolTip(); };
    EXPECT_NE(tip().indexOf(u"(Stranger)"), -1) << tip().toUtf8();

    ASSERT_TRUE(girl->toDrinkBtn && girl->toDrinkBtn->visible());
    input.clickOn(namePath(*girl->toDrinkBtn));
    ASSERT_TRUE(settle([&] { return girl->heartContainer()->numChildren() == 2; }));
    EXPECT_EQ(count(server, "inn/girl_bribe"), 1u);
    EXPECT_NE(tip().indexOf(u"120(Acquaintance)"), -1) << tip().toUtf8();

    // The tab's cancel button, under the bar girl's, closes the window.
    input.clickOn(namePath(*inn->gambleTab()->cancelBtn));
    ASSERT_TRUE(settle([&] { return !inn->stage(); }));
}

// The tavern in each build, on a copy of the content whose login stands in the bar girl's harbour.
class TavernBuildTest : public TavernTest, public ::testing::WithParamInterface<testsupport::Build> {};

// "inn/girl_dialog" gives the bar girl without her "name": the tavern tab shows her talk, her one
// heart and its favour tip, and the drink button; her portrait stays empty (none asked for, so none
// fails to load).
TEST_P(TavernBuildTest, ABarGirlWithoutANameShowsHerHeartsAndFavourTip) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", "\"harbor\": {\n    \"harbor_id\": 1,",
                    "\"harbor\": {\n    \"harbor_id\": 3,");
    ASSERT_NO_FATAL_FAILURE(content.editJson("server/replies/inn/girl_dialog.json", [](const rt::Value& reply) {
        const auto root = reply.as<rt::DynObject>();
        const auto girl = root ? root->get(u"girl").as<rt::DynObject>() : nullptr;
        ASSERT_TRUE(girl && girl->remove(u"name"));
    }));
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    const auto inn = openTavernTab();
    ASSERT_TRUE(inn);
    const auto girl = inn->gambleTab()->bargirlSprite();
    ASSERT_TRUE(settle([&] {
        return girl->visible() && count(server, "inn/girl_dialog") > 0 && rt::Http::activeTransfers() == 0 &&
               !girl->talkText()->currentText().isEmpty();
    })) << "her talk";
    EXPECT_NE(girl->talkText()->currentText().indexOf(u"Welcome, captain."), -1);
    EXPECT_TRUE(girl->heartContainer()->visible());
    EXPECT_EQ(girl->heartContainer()->numChildren(), 1) << "her favour level's heart";
    const rt::String tip = game::utils::ToolTipUtil::getInstance(girl->heartContainer())->toolTip();
    EXPECT_NE(tip.indexOf(u"40(Stranger)"), -1) << tip.toUtf8();
    EXPECT_TRUE(girl->toDrinkBtn && girl->toDrinkBtn->visible());
    EXPECT_TRUE(girl->girlImgLoad()->url().isEmpty()) << girl->girlImgLoad()->url().toUtf8();
    for (const std::string& url : trace.urlsNotFound()) EXPECT_EQ(url.find("/.png"), std::string::npos) << url;
    EXPECT_EQ(trace.containing(rt::String(game::components::GameLoader::LOAD_FAILED).toUtf8()).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, TavernBuildTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

TEST_F(TavernTest, AwayFromTheBarGirlTheTabNamesHerOneHarbour) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::model::MainModelLocator::getInstance()->main->harbor()->harbor_id, 1u);
    const auto inn = openTavernTab();
    ASSERT_TRUE(inn);
    const auto other = inn->gambleTab()->otherSprite();
    ASSERT_TRUE(settle([&] { return other->visible() && other->harborList()->data(); }));
    const auto& harbours = other->harborList()->data();
    ASSERT_EQ(harbours->length(), 1) << "one harbour has the bar girl";
    const auto harbour = harbours->getValueByIndex(0).as<game::vo::harbor::HarborSimpleVO>();
    ASSERT_TRUE(harbour);
    EXPECT_EQ(harbour->title, u"London");
}

}  // namespace
