// A reply that gives junk where a record belongs, end to end, in both builds: the player reaches
// the screen as a player does (from the HUD), sees what the bundled replies gave it, and then the
// request whose scripted reply holds the junk under one key is answered once. The screen shows
// what it held before, nothing blank; the client logs exactly one "step failed" line naming the
// key. Each place takes the junk forms that could have passed for its record: an empty object, a
// text, a number, an empty list, the record without the field that names it, or a number field
// of it given as an object.
//   - the governor's investment tab: the harbour's economy (prosperity 350 of 1,000) and the
//     player's invested total (12,000 coins) after an investment;
//   - the governor's harbour war tab (the role in a new-sea harbour): the declaration's notice
//     (a declaration costs 2,000 coins) after a declaration, whose log still gains its line;
//   - the same tab's finished war: its report opens no blank result panel;
//   - the partners window's posts: an officer dragged onto the vacant boatswain post stays in
//     the roster with his name and rarity, the post vacant;
//   - the assistant's daily tasks: the day's points (45) after a redeem;
//   - the sea chart's found harbours: Seville still found (its voyage panel shows the supplies and
//     time of its found harbour's row) after the chart's refresh link brings a list of rows that
//     give no found harbour's field (the first harbour list as bundled, the later ones with the
//     junk).
// The officer's dismissal leaves no road a player takes to it (the client sends it itself), so it
// is left to the commands' own tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/ServiceList.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/assistent/AssistentItem.h"
#include "game/module/assistent/AssistentTab.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/governor/Governor.h"
#include "game/module/governor/HarborWarEventItem.h"
#include "game/module/governor/HarborWarTab.h"
#include "game/module/governor/InvestTab.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/partners/JobsItem.h"
#include "game/module/partners/Partners.h"
#include "game/module/partners/PostItem.h"
#include "game/module/partners/PostTab.h"
#include "game/module/war/WarResultPanel.h"
#include "game/module/world/WorldManager.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/TraceRecorder.h"

namespace {

using game::common::ServiceList;
using testsupport::LocalServer;
using testsupport::namePath;

// The screens the junk reaches, each by its road.
enum class Place { Economy, Investment, Declaration, WarReport, Post, DayPoints, FoundHarbours };

// A junk value: the JSON text given as it is, or, without one, the bundled record with its field
// left out (drop) or given as an object.
struct Form {
    const char* name;
    const char* json = nullptr;
    const char16_t* field = nullptr;
    bool drop = false;
};
constexpr Form kEmpty{"an empty object", "{}"};
constexpr Form kText{"a text", "\"junk\""};
constexpr Form kNumber{"a number", "7"};
constexpr Form kList{"an empty list", "[]"};
constexpr Form kStrayRow{"a list of a row of other words", R"([{"bogus": 1}])"};
constexpr Form kEmptyRow{"a list of an empty row", "[{}]"};
constexpr Form without(const char16_t* field) { return {"the record without its naming field", nullptr, field, true}; }
constexpr Form asObject(const char16_t* field) { return {"a number field as an object", nullptr, field, false}; }

struct Case {
    Place place;
    Form form;
};

// Each place's reply file, the answer in it that the road asks for (of a file answering by a
// parameter), the key holding the junk, and the request that brings it; later: the junk comes in
// the answers after the first, which stays as bundled.
struct Reply {
    const char* file;
    const char* answer;
    const char16_t* key;
    const ServiceList::Record& request;
    bool later = false;
};
Reply replyOf(Place place) {
    switch (place) {
        case Place::Economy: return {"governor/invest", nullptr, u"harbor_economy", ServiceList::INVEST};
        case Place::Investment: return {"governor/invest", nullptr, u"investment", ServiceList::INVEST};
        case Place::Declaration: return {"war/declare_war", "15", u"declare_info", ServiceList::WAR_DECLARE_WAR};
        case Place::WarReport: return {"war/watch", nullptr, u"battle", ServiceList::WAR_WATCH};
        case Place::Post: return {"partners/set_job", "p101", u"partner", ServiceList::SET_JOB};
        case Place::DayPoints: return {"assistant/redeem", nullptr, u"role_activity", ServiceList::ASSISTENT_REDEEM};
        case Place::FoundHarbours: return {"navigate/get_harbors", nullptr, u"role_harbors", ServiceList::DISCOVER_GET_HARBORS, true};
    }
    return {"", nullptr, u"", ServiceList::INVEST};
}

const char* placeName(Place place) {
    switch (place) {
        case Place::Economy: return "Economy";
        case Place::Investment: return "Investment";
        case Place::Declaration: return "Declaration";
        case Place::WarReport: return "WarReport";
        case Place::Post: return "Post";
        case Place::DayPoints: return "DayPoints";
        case Place::FoundHarbours: return "FoundHarbours";
    }
    return "";
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {Place::Economy, kEmpty},           {Place::Economy, kText},          {Place::Economy, asObject(u"prosperity")},
        {Place::Investment, kList},         {Place::Investment, kNumber},     {Place::Investment, asObject(u"coins")},
        {Place::Declaration, kEmpty},       {Place::Declaration, kNumber},
        {Place::Declaration, asObject(u"declare_guild_coins")},
        {Place::WarReport, kEmpty},         {Place::WarReport, kText},        {Place::WarReport, kList},
        {Place::Post, kEmpty},              {Place::Post, kText},             {Place::Post, without(u"role_partner_id")},
        {Place::DayPoints, kEmpty},         {Place::DayPoints, kList},        {Place::DayPoints, asObject(u"today_activity")},
        {Place::FoundHarbours, kStrayRow},  {Place::FoundHarbours, kEmptyRow},
    };
    return all;
}

struct Run {
    testsupport::Build build;
    Case junk;
};
void PrintTo(const Run& run, std::ostream* os) {
    testsupport::PrintTo(run.build, os);
    *os << " " << placeName(run.junk.place) << ": " << run.junk.form.name;
}
std::vector<Run> runs() {
    std::vector<Run> out;
    for (const auto build : {testsupport::Build::App, testsupport::Build::Web})
        for (const Case& c : cases()) out.push_back({build, c});
    return out;
}
std::string runName(const ::testing::TestParamInfo<Run>& info) {
    return std::string(info.param.build == testsupport::Build::App ? "App_" : "Web_") + placeName(info.param.junk.place) + "_" +
           std::to_string(info.index % cases().size());
}

// The answer of a reply file (a file answering by a parameter: the named one; a sequence: its
// first turn).
rt::Ref<rt::DynObject> answerIn(const rt::Value& file, const char* answer) {
    auto reply = file.as<rt::DynObject>();
    if (reply && answer && reply->hasOwn(u"byParameter"))
        reply = reply->get(u"replies").as<rt::DynObject>()->get(rt::String::fromUtf8(answer)).as<rt::DynObject>();
    if (reply && reply->hasOwn(u"sequence")) reply = reply->get(u"sequence").as<rt::Array>()->items().front().as<rt::DynObject>();
    return reply;
}

class HeldOnJunkTest : public BundledClientFixture, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        BundledClientFixture::SetUp();
        const Case& junk = GetParam().junk;
        // The role stands in a new-sea harbour (Havana), where the governor shows the war tab.
        if (junk.place == Place::Declaration || junk.place == Place::WarReport)
            content_.replace("server/replies/login/getlogininfo.json", "\"harbor\": {\n    \"harbor_id\": 1,\n    \"region_id\": 1,",
                             "\"harbor\": {\n    \"harbor_id\": 15,\n    \"region_id\": 3,");
        const std::string file = std::string("server/replies/") + reply_.file + ".json";
        // Seville's found harbour gives the supplies and time of its own.
        if (junk.place == Place::FoundHarbours)
            content_.replace(file, R"({"harbor_id": 2})",
                             R"({"harbor_id": 2, "cooldown": "0:40", "need_supplies": 35, "carry_supplies": 150})");
        if (reply_.later) {
            const rt::Value value = rt::JSON::parse(std::string_view(junk.form.json));
            content_.thenJson(file, [&](const rt::Value& later) {
                const auto answer = later.as<rt::DynObject>();
                ASSERT_TRUE(answer->hasOwn(reply_.key)) << file;
                answer->set(reply_.key, value);
            });
            return;
        }
        // The road's answer, given alone and every time, with the junk under its key.
        const auto answer = answerIn(rt::JSON::parse(std::string_view(testsupport::readFileBytes(content_.dir() / file))),
                                     reply_.answer);
        ASSERT_TRUE(answer && answer->hasOwn(reply_.key)) << file;
        rt::Value value;
        if (junk.form.json) {
            value = rt::JSON::parse(std::string_view(junk.form.json));
        } else {
            auto record = answer->get(reply_.key).as<rt::DynObject>();
            ASSERT_TRUE(record && record->hasOwn(junk.form.field)) << file;
            if (junk.form.drop)
                record->remove(junk.form.field);
            else
                record->set(junk.form.field, rt::Value(rt::make<rt::DynObject>()));
            value = rt::Value(record);
        }
        answer->set(reply_.key, value);
        content_.write(file, rt::JSON::stringifyUtf8(rt::Value(answer)));
    }

    // Once the held screen shows: records the lines logged from now on, and how often the junk's
    // request was asked until then. The client's own diagnostics, which the game writes only
    // under a debugger, show the refusal.
    void held(const LocalServer& server) {
        game::utils::Log::setVerbose(true);
        trace_.emplace();
        askedBefore_ = count(server, rt::String(reply_.request.actionText()).toUtf8());
    }
    // Once the junk's request is asked again and answered: the failure lines logged since held().
    std::vector<std::string> failures(const LocalServer& server) {
        EXPECT_TRUE(settle([&] {
            return count(server, rt::String(reply_.request.actionText()).toUtf8()) > askedBefore_ &&
                   testsupport::answered(server, reply_.request);
        })) << "the junk's request answered";
        advance(1000);
        std::vector<std::string> out;
        if (trace_)
            for (const auto& line : trace_->containing("step failed:")) out.push_back(line.text);
        return out;
    }
    void expectOneFailure(const LocalServer& server) {
        const auto lines = failures(server);
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        const std::string named = rt::String(reply_.request.actionText()).toUtf8() + " \"" + rt::String(reply_.key).toUtf8() + "\"";
        EXPECT_NE(lines[0].find(named), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(" expected, met "), std::string::npos) << lines[0];
    }

    // The governor window on the tab of that name, once it shows.
    rt::Ref<game::module::governor::Governor> openGovernorTab(const char16_t* name) {
        if (!closeAssistant() || !openGovernor()) return nullptr;
        const auto w = game::module::governor::Governor::existing();
        const auto button = testsupport::findIn<game::components::TabButton>(w->tabBtnBar(), name);
        if (!button || !button->visible()) return nullptr;
        player().clickOn(namePath(*button));
        return w;
    }

    void investment(const LocalServer& server);
    void harbourWar(const LocalServer& server);
    void post(const LocalServer& server);
    void dayPoints(const LocalServer& server);
    void foundHarbours(const LocalServer& server);

    testsupport::ContentCopy content_;

private:
    std::optional<testsupport::TraceRecorder> trace_;
    std::size_t askedBefore_ = 0;
    const Reply reply_ = replyOf(GetParam().junk.place);
};

// The investment tab shows the bundled economy and total; an investment of 5,000 is answered with
// junk under one of them: that one stays, the other shows the reply's (prosperity 355, 17,000).
void HeldOnJunkTest::investment(const LocalServer& server) {
    const auto w = openGovernorTab(u"investTab");
    ASSERT_TRUE(w) << "the investment tab";
    const auto tab = w->investTab();
    const auto& invest = game::model::GovernorModelLocator::getInstance()->investVO;
    ASSERT_TRUE(settle([&] {
        return tab->stage() && invest->investmentVO() && testsupport::answered(server, ServiceList::GET_INVEST) && !tab->counting();
    }));
    const rt::String prosperity = u"350/1000", total = game::utils::GameFormat::getMyriadNumber2(12000);
    ASSERT_EQ(tab->developmentalText->text(), prosperity);
    ASSERT_EQ(tab->totalInvestedText->text(), total);
    held(server);
    auto& input = player();
    input.clickOn(namePath(*tab) + u".inputBox.inputTxt");
    input.type(u"5000");
    input.clickOn(namePath(*tab->investedBtn));
    ASSERT_NO_FATAL_FAILURE(expectOneFailure(server));
    ASSERT_TRUE(settle([&] { return !tab->counting(); }));
    const bool economy = GetParam().junk.place == Place::Economy;
    EXPECT_EQ(tab->developmentalText->text(), economy ? prosperity : rt::String(u"355/1000"));
    EXPECT_EQ(tab->totalInvestedText->text(), economy ? game::utils::GameFormat::getMyriadNumber2(17000) : total);
}

// The harbour war tab shows the bundled declaration's notice and log. A declaration is answered
// with a junk declaration: the notice stays (the log gains the reply's line); a finished line's
// report is answered with a junk report: no result panel opens.
void HeldOnJunkTest::harbourWar(const LocalServer& server) {
    const auto w = openGovernorTab(u"harborWarTab");
    ASSERT_TRUE(w) << "the harbour war tab in the new sea";
    const auto tab = w->harborWarTab();
    const auto& war = game::model::WarModelLocator::getInstance()->warVO;
    ASSERT_TRUE(settle([&] { return tab->stage() && war->harbors->length() == 3 && tab->comBoBox->length() == 3; }));
    const rt::String notice = u"Declarations are open until 21:00. A declaration costs 2000 company coins.";
    ASSERT_EQ(tab->timeText->text(), notice);
    ASSERT_EQ(war->game_logs->length(), 5);
    using game::module::governor::HarborWarEventItem;
    using game::module::war::WarResultPanel;
    held(server);
    if (GetParam().junk.place == Place::Declaration) {
        player().clickOn(namePath(*tab->declareBtn));
        ASSERT_NO_FATAL_FAILURE(expectOneFailure(server));
        ASSERT_TRUE(settle([&] { return war->game_logs->length() == 6; })) << "the reply's log is read beside it";
        EXPECT_EQ(tab->timeText->text(), notice);
        ASSERT_TRUE(war->warDeclareInfoSimpleVO);
        EXPECT_EQ(war->warDeclareInfoSimpleVO->declare_guild_coins, 2000u);
        return;
    }
    rt::Ref<HarborWarEventItem> finished;
    for (std::int32_t i = 0; i < tab->_list->numChildren() && !finished; ++i)
        if (auto line = rt::as<HarborWarEventItem>(tab->_list->getChildAt(i)); line && line->vo() && line->vo()->complete)
            finished = line;
    ASSERT_TRUE(finished) << "the bundled log's finished war";
    player().clickOn(namePath(*finished->titleText));
    ASSERT_NO_FATAL_FAILURE(expectOneFailure(server));
    EXPECT_FALSE(WarResultPanel::exists() && WarResultPanel::existing()->stage()) << "no result panel";
    EXPECT_FALSE(war->warBattle) << "no report held";
    EXPECT_TRUE(tab->stage());
}

// The partners window's posts: the free officer Marco (rarity 1) dragged onto the vacant
// boatswain post is answered with a junk officer; he stays in the roster, named in his rarity's
// colour, and the post stays vacant with its title shown; the navigator keeps his post.
void HeldOnJunkTest::post(const LocalServer& server) {
    using game::module::partners::Partners;
    using game::vo::partners::PartnerSimpleVO;
    ASSERT_TRUE(closeAssistant());
    ASSERT_TRUE(clickRightMenu(u"partner") && settle([&] { return Partners::exists() && Partners::existing()->stage(); }));
    const auto tab = Partners::existing()->postTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && testsupport::answered(server, ServiceList::GET_PARTNERS) && !tab->dragArry().empty(); }));
    ASSERT_TRUE(settle([&] { return tab->posted(1) != nullptr; })) << "the navigator's officer";
    const auto marco = [&]() -> rt::Ref<game::module::partners::PostItem> {
        for (const auto& c : tab->dragArry())
            if (auto p = c->data().as<PartnerSimpleVO>(); p && p->role_partner_id == u"p101") return c;
        return nullptr;
    };
    const auto shown = [&](const game::module::partners::PostItem& cell) {
        return cell.nameText->text().toUtf8() + " " + std::to_string(cell.nameText->textColor());
    };
    const auto cell = marco();
    ASSERT_TRUE(cell);
    ASSERT_FALSE(tab->posted(0));
    const std::string before = shown(*cell);
    ASSERT_EQ(before.rfind("Marco", 0), 0u) << before;
    ASSERT_EQ(cell->nameText->textColor(), game::vo::item::ItemBasicVO::rareColor(1));
    const auto navigator = tab->posted(1)->data().as<PartnerSimpleVO>();
    ASSERT_TRUE(navigator);
    const rt::String navigatorId = navigator->role_partner_id;
    held(server);
    const rt::Point from = cell->localToGlobal(rt::Point(cell->width() / 2, cell->height() / 2));
    const auto& boatswain = tab->destionArry()[0];
    const rt::Point to = boatswain->localToGlobal(rt::Point(boatswain->width() / 2, boatswain->height() / 2));
    player().drag(from.x, from.y, to.x, to.y);
    ASSERT_NO_FATAL_FAILURE(expectOneFailure(server));
    const auto after = marco();
    ASSERT_TRUE(after) << "still in the roster";
    EXPECT_EQ(shown(*after), before);
    EXPECT_FALSE(tab->posted(0)) << "the boatswain's post vacant";
    EXPECT_TRUE(tab->destionArry()[0]->nameText->visible()) << "its title shown";
    ASSERT_TRUE(tab->posted(1));
    EXPECT_EQ(tab->posted(1)->data().as<PartnerSimpleVO>()->role_partner_id, navigatorId);
}

// The assistant's daily tasks show the day's 45 points; a redeem of the 2 of 3 task is answered
// with junk points: the tab still shows 45, its bar at 45.
void HeldOnJunkTest::dayPoints(const LocalServer& server) {
    using game::module::assistent::Assistent;
    using game::module::assistent::AssistentItem;
    const auto hud = hudView();
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->haituBtn);
    player().clickOn(namePath(*hud->getBottomBar()->haituBtn));
    ASSERT_TRUE(settle([&] { return Assistent::exists() && Assistent::existing()->panel(); }));
    const auto tab = Assistent::existing()->assistentTab();
    ASSERT_TRUE(settle([&] {
        return testsupport::answered(server, ServiceList::ASSISTENT_GET_DATA) && tab->list() &&
               tab->list()->getChildByName(u"task202") && tab->activityText->text() == u"45";
    }));
    const auto row = rt::as<AssistentItem>(tab->list()->getChildByName(u"task202"));
    ASSERT_TRUE(row && row->redeemIcon && row->redeemIcon->visible());
    held(server);
    player().clickOn(namePath(*row->redeemIcon));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    player().clickOn(namePath(*game::module::PayPanel::existing()->okBtn));
    ASSERT_NO_FATAL_FAILURE(expectOneFailure(server));
    EXPECT_EQ(tab->activityText->text(), u"45");
    EXPECT_EQ(tab->activityProcessBG->currentFrame(), 45);
}

// The sea chart: Seville, a harbour the player has found, hands the voyage panel the supplies (35)
// and time (0:40) of its found harbour's row (one not found would show the list's 30 and no
// time). The chart's refresh link brings junk found harbours: Seville's panel shows the same.
void HeldOnJunkTest::foundHarbours(const LocalServer& server) {
    using game::module::navigate::ToNavigatePanel;
    ASSERT_TRUE(closeAssistant());
    const auto chart = openSeaChart();
    ASSERT_TRUE(chart) << "the sea chart with its harbours";
    auto& input = player();
    // Seville's marker tapped: the voyage panel's supplies and time, the panel then cancelled.
    const auto voyage = [&]() -> std::string {
        const auto world = game::module::world::WorldManager::existing();
        const auto seville = world ? world->harborLayer->getChildByName(u"harbor2") : nullptr;
        if (!seville) return "no Seville marker";
        input.clickOn(namePath(*seville));
        rt::Ref<ToNavigatePanel> panel;
        if (!settle([&] {
                panel = ToNavigatePanel::existing();
                return panel && panel->stage() && panel->alpha() >= 1 && panel->cancelBtn && panel->cancelBtn->stage() &&
                       !game::common::Common::isZooming();
            }))
            return "no voyage panel";
        const std::string shown = panel->toharbor->text().toUtf8() + " " + panel->supplyTxt->text().toUtf8() + " " +
                                  panel->timesTxt->text().toUtf8();
        input.clickOn(*panel->cancelBtn);
        if (!settle([&] { return !panel->stage(); })) return shown + " (the panel stays)";
        return shown;
    };
    ASSERT_EQ(voyage(), "Seville 35 0:40");
    held(server);
    input.clickOn(namePath(*chart->updateHarborsText));
    ASSERT_NO_FATAL_FAILURE(expectOneFailure(server));
    ASSERT_TRUE(settle([] { return rt::Http::activeTransfers() == 0 && !game::common::Common::isZooming(); }));
    EXPECT_EQ(voyage(), "Seville 35 0:40") << "Seville still found";
}

TEST_P(HeldOnJunkTest, TheScreenKeepsWhatItHeldAndOneFailureIsLogged) {
    LocalServer server(content_.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam().build, server, [&](client::Settings& s) { s.contentDir = content_.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    switch (GetParam().junk.place) {
        case Place::Economy:
        case Place::Investment: investment(server); break;
        case Place::Declaration:
        case Place::WarReport: harbourWar(server); break;
        case Place::Post: post(server); break;
        case Place::DayPoints: dayPoints(server); break;
        case Place::FoundHarbours: foundHarbours(server); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, HeldOnJunkTest, ::testing::ValuesIn(runs()), runName);

}  // namespace
