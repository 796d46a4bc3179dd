// The sea chart's champion company end to end, in both builds: from the home harbour the bottom
// bar's sea-chart button opens the chart, whose notice board names the harbour list's champion
// (Tide Wardens) in its line and its tip. A later answer whose champion is of no company (its id
// empty) takes its place on the board: the line and the tip name Tide Wardens no more. The later
// answer is the harbour list again, asked by the chart's refresh link, or the guild battle's
// schedule ("guilds/games") that a tap on the board opens, closed again by its cancel button.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/NavigateGuildNoticeBoard.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel;
using testsupport::LocalServer;
using testsupport::namePath;

// Where the champion of no company comes from.
enum class Source { Refresh, Schedule };

struct Case {
    Source source;
    const char* name;
    // The later answer's champion, as its JSON text.
    const char* champion;
};
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {Source::Refresh, "RefreshWithAnEmptyId", R"({"guild_id": "", "title": "", "owner_nickname": ""})"},
        {Source::Schedule, "ScheduleWithAnEmptyObject", "{}"},
    };
    return all;
}

using Run = testsupport::BuildCase<Case>;

class SeaChartChampionTest : public BundledClientFixture, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        BundledClientFixture::SetUp();
        const Case& c = GetParam().c;
        const rt::Value champion = rt::JSON::parse(std::string_view(c.champion));
        if (c.source == Source::Refresh) {
            // The chart's first harbour list as bundled, every later one with the new champion.
            content_.thenJson("server/replies/navigate/get_harbors.json",
                              [&](const rt::Value& later) { later.as<rt::DynObject>()->set(u"champion", champion); });
        } else {
            content_.editJson("server/replies/guilds/games.json",
                              [&](const rt::Value& root) { root.as<rt::DynObject>()->set(u"champion", champion); });
        }
    }

    testsupport::ContentCopy content_;
};

TEST_P(SeaChartChampionTest, AChampionOfNoCompanyTakesTheLastOnesPlaceOnTheBoard) {
    LocalServer server(content_.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam().build, server, [&](client::Settings& s) { s.contentDir = content_.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(closeAssistant());
    const auto chart = openSeaChart();
    ASSERT_TRUE(chart) << "the sea chart with its harbours";
    const auto& box = chart->ngi();
    ASSERT_TRUE(box && box->stage() && box->visible()) << "the champion's box on the chart";
    const auto& board = box->ngnb();
    ASSERT_EQ(board->guildUserText->rt::TextField::text(), u"Tide Wardens") << "the harbour list's champion";
    ASSERT_NE(board->tipString.indexOf(u"Tide Wardens"), -1) << board->tipString.toUtf8();

    auto& input = player();
    if (GetParam().c.source == Source::Refresh) {
        input.clickOn(namePath(*chart->updateHarborsText));
        ASSERT_TRUE(settle([&] { return count(server, "navigate/get_harbors") == 2 && rt::Http::activeTransfers() == 0; }))
            << "the refresh link asks for the harbour list again";
    } else {
        const std::size_t games = count(server, "guilds/games");
        input.clickOn(namePath(*board->bgimg));
        ASSERT_TRUE(settle([&] {
            const auto panel = GuildBattleInfoPanel::instance();
            return panel && panel->stage() && count(server, "guilds/games") == games + 1 && rt::Http::activeTransfers() == 0;
        })) << "the board opens the guild battle's schedule";
        input.clickOn(namePath(*GuildBattleInfoPanel::instance()->cancelBtn));
        ASSERT_TRUE(settle([] { return !GuildBattleInfoPanel::instance(); })) << "the schedule closes";
    }
    EXPECT_EQ(board->guildUserText->rt::TextField::text(), u"") << "the champion of no company, of no title";
    EXPECT_EQ(board->tipString.indexOf(u"Tide Wardens"), -1) << board->tipString.toUtf8();
    EXPECT_TRUE(box->visible());
}

INSTANTIATE_TEST_SUITE_P(Sources, SeaChartChampionTest, ::testing::ValuesIn(testsupport::inEachBuild(cases())),
                         testsupport::buildCaseName<Case>);

}  // namespace
