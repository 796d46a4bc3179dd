// The role creation requests on the role creation channel against the scripted game server:
// the name check with and without a callback, the creation's story start object by reply keys
// and start settings, and the reports that follow a success only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/QQCompassManager.h"
#include "game/controls/CreateRoleController.h"
#include "game/events/createRole/CreateRoleEvent.h"
#include "game/events/createRole/RepeatNameEvent.h"
#include "game/model/StoryModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/GoogleManager.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/Analytics.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::CommonNew;
using game::common::Constants;
using game::events::createRole::CreateRoleEvent;
using game::events::createRole::RepeatNameEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
using Journal = std::vector<std::string>;

// Holds the journal that both the callbacks and the analytics listener append to, so its entries
// stand in the order in which they arrived and a test can compare that order exactly.
class CreateRoleCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        startAnalytics();
        // Kept in a member so that the controller lives as long as the test, not just through
        // SetUp.
        controller = rt::make<game::controls::CreateRoleController>();
        // The listener captures this, so TearDown has to take it off again, with the same owner
        // and the same key "ga", before the fixture is destroyed.
        MvcEventDispatcher::getInstance(game::utils::GoogleAnalyticsManager::GA_CHANNEL)
            ->addEventListener(game::utils::GoogleAnalyticsManager::GA_TYPE, this, u"ga", [this](rt::Event& e) {
                journal.push_back("GA:" + rt::toString(static_cast<game::mvc::control::MvcEvent&>(e).data).toUtf8());
            });
    }
    void TearDown() override {
        MvcEventDispatcher::getInstance(game::utils::GoogleAnalyticsManager::GA_CHANNEL)
            ->removeEventListener(game::utils::GoogleAnalyticsManager::GA_TYPE, this, u"ga");
        GameServerFixture::TearDown();
    }

    // Runs one request through to its handled reply. A failed wait ends only this helper, not the
    // test that called it.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& e) {
        // The reply is scripted before the event is dispatched, so the server already has it when
        // the request arrives.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_CREATE_ROLE, e);
        // The wait is for a running total of handled replies, not for one more: the first exchange
        // of a test waits for 1, the second for 2. A request sent outside this helper would put
        // the count out of step.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    CreateRoleEvent::CallFun callback() {
        return [this](bool ok, const rt::Ref<rt::DynObject>& data) {
            // The ":error" ending needs reply data that carries its own "error" key, so a failure
            // handed on with its reply reads "callback:failed:error".
            journal.push_back(std::string("callback:") + (ok ? "ok" : "failed") +
                              (data && data->hasOwn(u"error") ? ":error" : ""));
        };
    }
    // The reports made since the last call (newbie steps, analytics events, compass).
    std::string reports() {
        // Grouped by kind, not by time: steps, then the journal, then the compass. Nothing is
        // cleared here, so a test that wants only its latest exchange clears the journal first.
        // Each step and journal entry ends in a space, which the expected texts include.
        std::string out;
        for (const auto& step : testsupport::newbieSteps()) out += "step:" + step + " ";
        for (const auto& j : journal) out += j + " ";
        if (!game::common::QQCompassManager::REPORT_REGISTER().isEmpty()) out += "compass";
        return out;
    }

    rt::Ref<game::controls::CreateRoleController> controller;
    Journal journal;
    std::size_t handled = 0;
};

TEST_F(CreateRoleCommandsTest, TheNameCheckSendsTheNicknameAndHandsTheReplyOn) {
    exchange("login/checkname", GameReply(), rt::make<RepeatNameEvent>(callback(), u"Newcomer"));
    EXPECT_EQ(server.requests().back().path, "/login/checkname");
    EXPECT_EQ(sentParameters(), R"({"nickname":"Newcomer"})");
    exchange("login/checkname", GameReply().error("ERROR_ROLE_NAME_ALREADY_EXISTS", "", "taken"),
             rt::make<RepeatNameEvent>(callback(), u"Taken"));
    // Without a callback the request goes all the same.
    exchange("login/checkname", GameReply(), rt::make<RepeatNameEvent>(nullptr, u"Quiet"));
    EXPECT_EQ(sentParameters(), R"({"nickname":"Quiet"})");
    // Three exchanges leave two entries, because the last had no callback; the name check also
    // adds no analytics entry.
    EXPECT_EQ(journal, (Journal{"callback:ok", "callback:failed:error"}));
    // Alerts are on: the server's message is shown.
    EXPECT_EQ(callsNamed("alert.show").size(), 1u);
}

// A stored object takes the reply's values only when both keys are present. With m_id 3 alone, the
// 3 is dropped and the pair 9 and 23976 is stored. Values keep their JSON type, so "77" stays a
// text beside the number 3. With either start setting off, nothing is stored.
TEST_F(CreateRoleCommandsTest, TheStoryStartObjectByReplyKeysAndStartSettings) {
    struct Case {
        const char* name;
        GameReply reply;
        bool movie, talk;
        const char* stored;  // responesData after the reply ("null": nothing stored)
    };
    const Case cases[] = {
        {"both keys", GameReply().raw("m_id", "3").raw("battle_id", R"("77")"), true, true,
         R"({"m_id":3,"battle_id":"77","is_victory":true})"},
        {"m_id only", GameReply().raw("m_id", "3"), true, true, R"({"m_id":9,"battle_id":23976,"is_victory":true})"},
        {"battle_id only", GameReply().raw("battle_id", "5"), true, true,
         R"({"m_id":9,"battle_id":23976,"is_victory":true})"},
        {"neither", GameReply(), true, true, R"({"m_id":9,"battle_id":23976,"is_victory":true})"},
        {"no movie", GameReply().raw("m_id", "3").raw("battle_id", "4"), false, true, "null"},
        {"no talk", GameReply().raw("m_id", "3").raw("battle_id", "4"), true, false, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonNew::canCreatRoleShowMovie() = c.movie;
        CommonNew::canCreatRoleShowTalk() = c.talk;
        CommonNew::setIs_QQ(true);
        // The cases share one client, so what the last one left is reset; otherwise a "null" case
        // would find the object stored before it.
        game::model::StoryModelLocator::getInstance()->responesData = rt::null;
        game::common::QQCompassManager::REPORT_REGISTER() = u"";
        journal.clear();
        // The steps pile up over the loop, so each case compares with the count taken just before
        // its exchange.
        const std::size_t steps = testsupport::newbieSteps().size();
        exchange("login/create", c.reply, rt::make<CreateRoleEvent>(callback(), u"Newcomer", u"12", u"1"));
        EXPECT_EQ(sentParameters(), R"({"nickname":"Newcomer","header":"12","gender":"1"})");
        // Compared as text, so key order counts too; a null value is written as "null", which is
        // how the last two cases show that nothing was stored.
        EXPECT_EQ(rt::JSON::stringifyUtf8(game::model::StoryModelLocator::getInstance()->responesData), c.stored);
        // The callback and every report follow, whatever was stored.
        EXPECT_EQ(testsupport::newbieSteps().size(), steps + 1);
        // The callback comes before the analytics event. The escaped literal stands for one
        // backslash at the end of the event's text.
        EXPECT_EQ(journal, (Journal{"callback:ok", "GA:creatRole\\"}));
        EXPECT_FALSE(game::common::QQCompassManager::REPORT_REGISTER().isEmpty());
    }
    EXPECT_EQ(testsupport::newbieSteps().back(), "010_CreatRole");
}

TEST_F(CreateRoleCommandsTest, AFailedCreationCallsBackAndReportsNothing) {
    CommonNew::canCreatRoleShowMovie() = true;
    CommonNew::canCreatRoleShowTalk() = true;
    CommonNew::setIs_QQ(true);
    // Both start settings are on and both keys are sent, so the error alone accounts for the story
    // object staying null.
    exchange("login/create", GameReply().raw("m_id", "3").raw("battle_id", "4").error("ERROR_ROLE_NAME_ALREADY_EXISTS", ""),
             rt::make<CreateRoleEvent>(callback(), u"Taken", u"1", u"0"));
    EXPECT_EQ(reports(), "callback:failed:error ");
    EXPECT_TRUE(game::model::StoryModelLocator::getInstance()->responesData.isNull());
    // Off the QQ platform a success makes no compass report.
    CommonNew::setIs_QQ(false);
    // Drops the failed creation's callback entry, so that the next text covers the second exchange
    // only.
    journal.clear();
    exchange("login/create", GameReply(), rt::make<CreateRoleEvent>(nullptr, u"Newcomer", u"1", u"0"));
    // The null callback leaves no entry, and the missing "compass" at the end shows that the
    // platform setting governs that report alone: the step and the analytics event are still made.
    EXPECT_EQ(reports(), "step:010_CreatRole GA:creatRole\\ ");
}

}  // namespace
