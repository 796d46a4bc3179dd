// The harbour war tab's two requests against the scripted game server: their actions, channels
// and exact parameters, the reply keys stored one by one (an empty or missing list keeping the
// model's, the log kept in server order although its lines have no keys), the world activities
// evaluated again, and the tab's redraw after every successful reply and never after a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/common/UIManager.h"
#include "game/controls/GovernorController.h"
#include "game/events/war/WarDeclareWarEvent.h"
#include "game/events/war/WarGetDataEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/Module.h"
#include "game/module/governor/IGovernor.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::events::war::WarDeclareWarEvent;
using game::events::war::WarGetDataEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::war::WarDeclareInfoEventSimpleVO;
using testsupport::GameReply;

// The governor window as the war commands reach it: counts the redraws.
class GovernorProbe : public game::module::Module, public game::module::governor::IGovernor {
    // Stands in the governor slot of the UI manager's modules. The class statement here pairs with
    // the definition below, which also declares IGovernor to the runtime's own type system, next
    // to the C++ base.
    RT_CLASS(GovernorProbe, game::module::Module)
public:
    // Never reset, so each expected value in a test is the running total since SetUp made the
    // probe.
    int redraws = 0;
    // The one override with an effect: a test sees a redraw of the tab as a step of this counter.
    // The overrides below return empty values, just enough to make the class concrete.
    void initPageDataHandler() override { ++redraws; }
    void panelName(const rt::String&) override {}
    rt::String panelName() const override { return u""; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return u""; }
};
RT_DEFINE_CLASS(GovernorProbe, "testsupport.GovernorProbe") { c.implements<game::module::governor::IGovernor>(); }

// The two ids differ in form on purpose, 41 as an integer and 42.0 as a decimal, so the lookup by
// key 42 tests how a number becomes a key. Nassau also lacks "scale".
const char* kHarbors = R"([{"harbor_id":41,"title":"Havana","scale":"2"},{"harbor_id":42.0,"title":"Nassau"}])";
// War ids come as text, missing and as a number, and only the first line has "complete". No line
// has an id of its own to be keyed by, so a store that keyed them all alike would keep fewer than
// three.
const char* kLogs = R"([{"message":"a","time":"10:00","war_id":"7","complete":true},{"message":"b","time":"11:00"},
                        {"message":"c","time":"12:00","war_id":9}])";

class WarDeclareCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture comes first because it supplies the ui that the last line uses. The
    // controller and the probe must both be in place before a test dispatches an event: one
    // handles the request, the other receives the redraw.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        game::mvc::control::FrontController::install<game::controls::GovernorController>();
        governor = rt::make<GovernorProbe>();
        ui->manager->modules().governor = governor;
    }
    // Takes the probe out of the modules while ui is still up, so the base teardown runs without
    // it.
    void TearDown() override {
        ui->manager->modules().governor = nullptr;
        GameServerFixture::TearDown();
    }
    // Runs one request to its end. The reply is scripted before the event is dispatched, and the
    // wait is for the running total of "reply" calls, failed replies included. A request sent in a
    // test without this helper would put the count out of step. The ASSERT leaves only this
    // helper, so the calling test goes on after a timeout.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_GOVERNOR, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    static rt::Ref<game::vo::war::WarVO> war() { return game::model::WarModelLocator::getInstance()->warVO; }
    // Reads the log by position, not by key, so a comparison with its result checks the order as
    // well as the content.
    static std::vector<std::string> logMessages() {
        std::vector<std::string> out;
        for (int i = 0; i < war()->game_logs->length(); ++i)
            out.push_back(war()->game_logs->getValueByIndex(i).as<WarDeclareInfoEventSimpleVO>()->message.toUtf8());
        return out;
    }
    rt::Ref<GovernorProbe> governor;
    // Replies awaited so far in this test; exchange raises it before each wait.
    std::size_t handled = 0;
};

TEST_F(WarDeclareCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    using game::common::ServiceList;
    // The channel texts are checked on the service list entries, the paths and parameters below on
    // the request the server received.
    EXPECT_EQ(ServiceList::WAR_GET_DATA.channelText(), u"war1");
    EXPECT_EQ(ServiceList::WAR_DECLARE_WAR.channelText(), u"war2");
    exchange("war/get_data", GameReply(), rt::make<WarGetDataEvent>());
    EXPECT_EQ(server.requests().back().path, "/war/get_data");
    EXPECT_EQ(sentParameters(), "{}") << "only the common keys";
    exchange("war/declare_war", GameReply(), rt::make<WarDeclareWarEvent>(41));
    EXPECT_EQ(server.requests().back().path, "/war/declare_war");
    EXPECT_EQ(sentParameters(), R"({"harbor_id":41})");
}

TEST_F(WarDeclareCommandsTest, TheDataReplyStoresEachKeyItHoldsAndRedrawsTheTab) {
    exchange("war/get_data",
             GameReply()
                 .raw("harbors", kHarbors)
                 .raw("games", R"([{"category":"A_WAR_01","time":"20:00"}])")
                 .raw("available_games", R"([{"game_id":3,"category":"GAME_CATEGORY_WAR_DECLARE","left_seconds":600}])")
                 .raw("declare_info", R"({"is_allow_declare":true,"declare_guild_coins":"500","declare_message":"m1"})")
                 .raw("game_logs", kLogs),
             rt::make<WarGetDataEvent>());
    EXPECT_EQ(governor->redraws, 1);
    ASSERT_EQ(war()->harbors->length(), 2);
    // The lookup uses the integer 42 although the reply wrote 42.0.
    const auto nassau = war()->harbors->getValueByKey(rt::Value(42)).as<game::vo::discover::DiscoverSimpleHarborVO>();
    ASSERT_TRUE(nassau) << "a harbour id 42.0 keys 42";
    EXPECT_EQ(nassau->title.toUtf8(), "Nassau");
    EXPECT_EQ(war()->gameList->length(), 1);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(main->worldGameHashMap());
    // The count comes from "available_games", while gameList above is filled from "games"; each
    // list holds one entry, so the ids and categories tell them apart.
    EXPECT_EQ(main->worldGameHashMap()->length(), 1);
    ASSERT_TRUE(main->warDeclareSimpleVO()) << "the world activities were evaluated again";
    // Id 3 is the entry of category GAME_CATEGORY_WAR_DECLARE in "available_games".
    EXPECT_EQ(main->warDeclareSimpleVO()->game_id, 3u);
    const auto& info = war()->warDeclareInfoSimpleVO;
    EXPECT_TRUE(info->is_allow_declare);
    // The reply sends the coins as the text "500"; the model holds the number.
    EXPECT_EQ(info->declare_guild_coins, 500);
    EXPECT_EQ(info->declare_message.toUtf8(), "m1");
    EXPECT_EQ(logMessages(), (std::vector<std::string>{"a", "b", "c"})) << "three lines without keys, in order";
    const auto first = war()->game_logs->getValueByIndex(0).as<WarDeclareInfoEventSimpleVO>();
    // Sent as the text "7" and read as a number.
    EXPECT_EQ(first->war_id, 7);
    EXPECT_TRUE(first->complete);
    EXPECT_EQ(first->time.toUtf8(), "10:00");
    EXPECT_FALSE(war()->game_logs->getValueByIndex(1).as<WarDeclareInfoEventSimpleVO>()->complete);

    // What the model and the probe must hold after the case's reply. The redraw figure is a total,
    // not a step.
    struct Case {
        const char* name;
        GameReply reply;
        int harbours;
        std::vector<std::string> log;
        const char* message;
        int redraws;
    };
    // The cases share one model and build on each other, so their order matters. Redraws start at
    // 1 from the request above: three successes bring 2, 3 and 4, the failure leaves 4, and the
    // refused log still brings 5. The log changes once, to d and e, and later cases expect that.
    // In that reply "1" is written before "0", so the order follows the index and not the text. In
    // the refused log even the valid line "d" is dropped.
    const std::vector<Case> cases = {
        {"empty lists keep the harbours and the log",
         GameReply().raw("harbors", "[]").raw("game_logs", "[]").raw("games", "[]"), 2, {"a", "b", "c"}, "m1", 2},
        {"none of the five keys: still a redraw", GameReply(), 2, {"a", "b", "c"}, "m1", 3},
        {"lists that are no lists", GameReply().raw("harbors", R"({"harbor_id":1})").raw("game_logs", "7"), 2,
         {"a", "b", "c"}, "m1", 4},
        {"a failure changes and redraws nothing",
         GameReply().raw("harbors", R"([{"harbor_id":1}])").raw("declare_info", R"({"declare_message":"x"})").error(
             "ERROR_TEST", "TIP", "no"),
         2, {"a", "b", "c"}, "m1", 4},
        {"a log with an element that is no line is refused: the log is kept",
         GameReply().raw("game_logs", R"([null,{"message":"d"},"e"])"), 2, {"a", "b", "c"}, "m1", 5},
        {"a log keyed by index", GameReply().raw("game_logs", R"({"1":{"message":"e"},"0":{"message":"d"}})"), 2,
         {"d", "e"}, "m1", 6},
        {"a declaration record of none of its keys is refused", GameReply().raw("declare_info", "{}"), 2, {"d", "e"},
         "m1", 7},
        {"a declaration record without some of its keys", GameReply().raw("declare_info", R"({"declare_message":""})"), 2,
         {"d", "e"}, "", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange("war/get_data", c.reply, rt::make<WarGetDataEvent>());
        EXPECT_EQ(war()->harbors->length(), c.harbours);
        EXPECT_EQ(logMessages(), c.log);
        EXPECT_EQ(war()->warDeclareInfoSimpleVO->declare_message.toUtf8(), c.message);
        EXPECT_EQ(governor->redraws, c.redraws);
    }
    // The last case's record held only an empty message, yet the true flag and the 500 coins from
    // the first reply are gone: an accepted record replaces the old values as a whole, unlike the
    // lists, which are kept when empty.
    EXPECT_FALSE(war()->warDeclareInfoSimpleVO->is_allow_declare) << "a missing flag is false";
    EXPECT_EQ(war()->warDeclareInfoSimpleVO->declare_guild_coins, 0) << "missing coins are 0";
}

TEST_F(WarDeclareCommandsTest, TheDeclarationReplyStoresTheNoticeAndTheLog) {
    exchange("war/get_data", GameReply().raw("harbors", kHarbors).raw("game_logs", kLogs), rt::make<WarGetDataEvent>());
    // Holding this reference keeps the first map alive, so the pointer comparison further down
    // cannot be fooled by a new map at the same address.
    const auto harbours = war()->harbors;
    exchange("war/declare_war", GameReply().raw("declare_info", R"({"declare_message":"declared on 41"})"),
             rt::make<WarDeclareWarEvent>(41));
    EXPECT_EQ(war()->warDeclareInfoSimpleVO->declare_message.toUtf8(), "declared on 41");
    EXPECT_EQ(logMessages(), (std::vector<std::string>{"a", "b", "c"})) << "no game_logs: the log is kept";
    // One redraw for the data reply and one for the declaration.
    EXPECT_EQ(governor->redraws, 2);
    exchange("war/declare_war",
             GameReply().raw("game_logs", R"([{"message":"new"},{"message":"a"}])").raw("harbors", R"([{"harbor_id":1}])"),
             rt::make<WarDeclareWarEvent>(41));
    // The new log replaces the old one instead of being added to it: "a" appears once, after
    // "new".
    EXPECT_EQ(logMessages(), (std::vector<std::string>{"new", "a"}));
    // The reply did carry a harbour list, with id 1; the same map object still being there shows
    // it was ignored.
    EXPECT_EQ(war()->harbors.get(), harbours.get()) << "the declaration reads no harbours";
    EXPECT_EQ(governor->redraws, 3);
    exchange("war/declare_war", GameReply().raw("game_logs", R"([{"message":"x"}])").error("ERROR_TEST", "TIP", "no"),
             rt::make<WarDeclareWarEvent>(41));
    EXPECT_EQ(logMessages(), (std::vector<std::string>{"new", "a"}));
    EXPECT_EQ(governor->redraws, 3) << "a refused declaration redraws nothing";
}

}  // namespace
