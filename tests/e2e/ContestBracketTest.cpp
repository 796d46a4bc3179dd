// The contest's bracket end to end: the bundled client reaches the main city in the contest's
// first preparation step; a tap on the contest icon asks for the bracket, whose reply's matches
// are the main model's and whose sixteen names the bracket shows; the player picks a team of a
// pair and submits, the vote's success text shows and the submit button is disabled again. The
// bracket's my-team button opens the player's team centred on the stage in both builds.
#include <gtest/gtest.h>

#include <string>

#include "com/norrik/utils/MyStringUtils.h"
#include "e2e/BundledClient.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/KuafuActivity.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/net/ResultManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Array.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/SymbolFixture.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::activity::KuafuActivity;
using game::module::gameUI::worldActivity::interservice::KuafuBillboardPanel;
using game::module::gameUI::worldActivity::interservice::KuafuMyTeamPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class ContestBracketRoadTest : public BundledClientFixture {
protected:
    // From the HUD: the contest icon, once its step has time left, opens the bracket.
    rt::Ref<KuafuBillboardPanel> openBracket(const LocalServer& server) {
        const auto hud = hudView();
        const auto column = hud ? hud->getActivityList() : nullptr;
        if (!column || !settle([&] {
                const auto& icon = column->icon(ActivityList::Icon::kuafuActivity);
                return icon && icon->visible() && icon->stage();
            }))
            return nullptr;
        const auto icon = rt::as<KuafuActivity>(column->icon(ActivityList::Icon::kuafuActivity));
        if (!icon || !settle([&] { return icon->isOpen(); }) || !closeAssistant()) return nullptr;
        player().clickOn(namePath(*icon) + u".activity");
        if (!settle([&] { return count(server, "kuafu/billboard") == 1; }) ||
            !settle([] { return KuafuBillboardPanel::exists() && KuafuBillboardPanel::existing()->isShow(); }))
            return nullptr;
        return KuafuBillboardPanel::existing();
    }
};

TEST_F(ContestBracketRoadTest, TheContestIconOpensTheBracketAndAGuessIsSubmitted) {
    // The scripted contest step runs for its hour on the client's clock.
    LocalServer server(bundledServerOnTestClock());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto panel = openBracket(server);
    ASSERT_TRUE(panel) << "the contest icon opens the bracket";
    EXPECT_EQ(count(server, "kuafu/billboard"), 1) << "the icon asks for the bracket";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(main->interServerGameSimpleVO());
    EXPECT_EQ(main->interServerGameSimpleVO()->level, 3u) << "the first preparation step";
    const auto matches = main->kuafuGuessVo.as<rt::Array>();
    ASSERT_TRUE(matches) << "the reply's matches are the model's";
    EXPECT_EQ(matches->length(), 16u);
    ASSERT_EQ(panel->teamData(0).size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rt::strictEquals(panel->teamData(0)[i], matches->get(i)));
        const auto name = panel->teamTxt(0)[i]->nameTxt()->htmlText();
        const auto nickname = rt::toString(rt::getProperty(rt::getProperty(matches->get(i), u"role"), u"nickname"));
        EXPECT_GE(name.indexOf(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(nickname)), 0) << name.toUtf8();
    }

    // The player picks the first team of pair 2 (a tap at its guess mark's point, beside the team's
    // plate) and submits.
    const auto choice = panel->guessBtn(u"0_3");
    ASSERT_TRUE(choice && choice->visible());
    const auto choiceAt = testsupport::centreOnStage(*choice);
    player().click(choiceAt.x, choiceAt.y);
    ASSERT_TRUE(panel->submitbtn->enabled());
    const auto success = rt::String::fromUtf8(testsupport::bundledText("en", "3400031"));
    bool shown = false;
    const auto watch = [&] {
        const auto rm = game::net::ResultManager::existing();
        const auto strip = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
        const auto line = strip ? strip->data().as<game::vo::net::ResultString>() : nullptr;
        shown = shown || (line && line->value.indexOf(success) >= 0);
    };
    player().clickOn(namePath(*panel->submitbtn));
    ASSERT_TRUE(settle([&] {
        watch();
        return count(server, "kuafu/vote") == 1;
    })) << "the vote is sent";
    EXPECT_TRUE(settle([&] {
        watch();
        return shown;
    })) << "the vote's success text shows";
    EXPECT_FALSE(panel->submitbtn->enabled());
    EXPECT_TRUE(panel->myteamBtn->enabled()) << "the player's own team is in the bracket";
}

// The bracket's my-team button opens the player's team beside the opponent, centred on the stage
// in both builds (the app build's panel scaled to fit).
class ContestMyTeamTest : public ContestBracketRoadTest, public ::testing::WithParamInterface<testsupport::Build> {};

TEST_P(ContestMyTeamTest, TheMyTeamPanelOpensCentredOnTheStage) {
    LocalServer server(bundledServerOnTestClock());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto bracket = openBracket(server);
    ASSERT_TRUE(bracket);
    ASSERT_TRUE(settle([&] { return bracket->myteamBtn->enabled() && rt::Http::activeTransfers() == 0; }));
    player().clickOn(namePath(*bracket->myteamBtn));
    ASSERT_TRUE(settle([] { return KuafuMyTeamPanel::exists() && KuafuMyTeamPanel::existing()->stage(); }));
    const auto panel = KuafuMyTeamPanel::existing();
    EXPECT_LE(testsupport::offCentre(*panel), 2) << "at " << panel->x() << ", " << panel->y() << ", scale " << panel->scaleX();
}

INSTANTIATE_TEST_SUITE_P(Builds, ContestMyTeamTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
