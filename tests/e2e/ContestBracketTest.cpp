// The contest's bracket end to end: the bundled client reaches the main city in the contest's
// first preparation step; a tap on the contest icon asks for the bracket, whose reply's matches
// are the main model's and whose sixteen names the bracket shows; the player picks a team of a
// pair and submits, the vote's success text shows and the submit button is disabled again.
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
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/net/ResultManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/SymbolFixture.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::activity::KuafuActivity;
using game::module::gameUI::worldActivity::interservice::KuafuBillboardPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class ContestBracketRoadTest : public BundledClientFixture {};

TEST_F(ContestBracketRoadTest, TheContestIconOpensTheBracketAndAGuessIsSubmitted) {
    // The scripted contest step runs for its hour on the client's clock.
    LocalServer server(bundledServerOnTestClock());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto column = hud->getActivityList();
    ASSERT_TRUE(column);
    ASSERT_TRUE(settle([&] {
        const auto& icon = column->icon(ActivityList::Icon::kuafuActivity);
        return icon && icon->visible() && icon->stage();
    })) << "the contest icon shows";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(main->interServerGameSimpleVO());
    EXPECT_EQ(main->interServerGameSimpleVO()->level, 3u) << "the first preparation step";

    const auto icon = rt::as<KuafuActivity>(column->icon(ActivityList::Icon::kuafuActivity));
    ASSERT_TRUE(icon);
    ASSERT_TRUE(settle([&] { return icon->isOpen(); })) << "the step has time left";
    ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own";
    player().clickOn(namePath(*icon) + u".activity");
    ASSERT_TRUE(settle([&] { return count(server, "kuafu/billboard") == 1; })) << "the icon asks for the bracket";
    ASSERT_TRUE(settle([] { return KuafuBillboardPanel::exists() && KuafuBillboardPanel::existing()->isShow(); }))
        << "the bracket opens";
    const auto panel = KuafuBillboardPanel::existing();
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

}  // namespace
