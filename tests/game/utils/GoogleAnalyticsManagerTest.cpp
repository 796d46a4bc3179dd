// The start-up funnel: every milestone is one "GA" event and then one "Umeng" event, on their
// own channels, with the channel id after a backslash; "joinGame" once per run.
#include "game/utils/GoogleAnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Array.h"
#include "support/SingletonChecks.h"

namespace {

using game::utils::GoogleAnalyticsManager;
using Milestone = void (GoogleAnalyticsManager::*)();

static_assert(ClosedSingleton<GoogleAnalyticsManager>);

class GoogleAnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        using game::mvc::control::MvcEventDispatcher;
        // Listens for both event types on both channels, four listeners in all, so that an event
        // sent on the wrong channel is also recorded and spoils the comparison.
        for (const char16_t* channel : {GoogleAnalyticsManager::GA_CHANNEL, GoogleAnalyticsManager::UMENG_CHANNEL}) {
            auto dispatcher = MvcEventDispatcher::getInstance(channel);
            for (const char16_t* type : {GoogleAnalyticsManager::GA_TYPE, GoogleAnalyticsManager::UMENG_TYPE})
                dispatcher->addEventListener(type, [this, channel](rt::Event& e) { seen.push_back(describe(channel, e)); });
        }
    }
    // "channel/type:data"; an array's entries joined by ",".
    static std::string describe(const char16_t* channel, rt::Event& e) {
        // Casting the reference throws if the event is not an MvcEvent, which fails the test
        // instead of reading foreign data.
        auto& me = dynamic_cast<game::mvc::control::MvcEvent&>(e);
        std::string data = rt::toString(me.data).toUtf8();
        // The two kinds of event carry different data: "GA" a plain text, "Umeng" an array of two
        // entries, written here as "[name|second]".
        if (auto a = me.data.as<rt::Array>()) {
            EXPECT_EQ(a->length(), 2u);
            data = "[" + rt::toString(a->get(0)).toUtf8() + "|" + rt::toString(a->get(1)).toUtf8() + "]";
        }
        EXPECT_FALSE(e.bubbles());
        EXPECT_FALSE(e.cancelable());
        return rt::String(channel).toUtf8() + "/" + e.type().toUtf8() + ":" + data;
    }
    // The expected record of one milestone, for example "GoogleAnalytics/GA:openGame\GP_en" and
    // then "UmengAnalytics/Umeng:[openGame|]". The vectors are compared in order, so "GA" must
    // come first. The channel id belongs to the first event only; the array's second entry stays
    // empty.
    static std::vector<std::string> pair(const std::string& name, const std::string& fuid) {
        return {"GoogleAnalytics/GA:" + name + "\\" + fuid, "UmengAnalytics/Umeng:[" + name + "|]"};
    }
    // Filled by the listeners in the order in which the events arrive on either channel.
    std::vector<std::string> seen;
};

TEST_F(GoogleAnalyticsManagerTest, EachMilestoneIsOneGAEventThenOneUmengEvent) {
    struct Case {
        Milestone op;
        const char* name;
    };
    // Method names and announced names mostly agree, but firstJoinMainCity announces "joinGame".
    // It may stand here only once, since the same manager serves all rows and would stay silent
    // the second time.
    const Case cases[] = {
        {&GoogleAnalyticsManager::openGame, "openGame"},
        {&GoogleAnalyticsManager::getServerListComplete, "getServerListComplete"},
        {&GoogleAnalyticsManager::requestPassport, "requestPassport"},
        {&GoogleAnalyticsManager::loginComplete, "loginComplete"},
        {&GoogleAnalyticsManager::creatRole, "creatRole"},
        {&GoogleAnalyticsManager::firstJoinMainCity, "joinGame"},
        {&GoogleAnalyticsManager::heartbeat, "heartbeat"},
    };
    // Set before the first milestone, as the id becomes part of each "GA" text. The test of
    // "joinGame" below expects no id, so this value must not carry over to it.
    game::common::CommonNew::FUID() = u"GP_en";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the events of the row before, so each row is compared with its own two events.
        seen.clear();
        ((*GoogleAnalyticsManager::getInstance()).*c.op)();
        EXPECT_EQ(seen, pair(c.name, "GP_en"));
    }
}

TEST_F(GoogleAnalyticsManagerTest, JoinGameIsAnnouncedOncePerRun) {
    auto& ga = GoogleAnalyticsManager::getInstance();
    EXPECT_FALSE(ga->isJoin());
    ga->firstJoinMainCity();
    // The second call must add no event: the comparison below expects one pair for both calls.
    ga->firstJoinMainCity();
    EXPECT_TRUE(ga->isJoin());
    EXPECT_EQ(seen, pair("joinGame", "")) << "an empty channel id still leaves the backslash";
}

}  // namespace
