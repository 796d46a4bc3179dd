// The web page bridge: nothing in the app build; in the web build the page functions with
// their arguments, the domain policy, the three callbacks with their guards, and the
// re-login that a reply's error asks for.
#include "game/utils/JSManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/events/task/ShareTaskFeedEvent.h"
#include "game/module/assistent/IAssistent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "rt/ExternalInterface.h"
#include "rt/Security.h"
#include "support/GameServerFixture.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"
#include "support/PageRecorder.h"

namespace {

using game::utils::JSManager;
using rt::ExternalInterface;
using testsupport::GameReply;

// Checked when the file compiles, so a JSManager that no longer meets the concept stops the build
// instead of failing a test.
static_assert(ClosedSingleton<JSManager>);

// Stands in for the assistant window. Only initCategory leaves a trace, in call order; the other
// overrides are empty and exist to satisfy the interface.
class RecordingAssistent : public game::module::assistent::IAssistent {
public:
    void initCategory(const rt::String& category) override { categories.push_back(category.toUtf8()); }
    void category(const rt::String&) override {}
    void setDebug(std::uint32_t) override {}
    std::vector<std::string> categories;
};

// The listeners added in SetUp turn each event into a short text in events, so a test can compare
// kind, payload and order in one expectation. Nothing here makes the bridge: a test does that with
// its first bridge() call, after arranging flags and domain.
class JSManagerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A concrete domain, because an empty or wildcard one is refused with a log line when the
        // bridge is made. It has to be in place before the first bridge() call.
        game::common::CommonNew::js_domain() = u"game.example.com";
        ui = testsupport::TestUI::install();
        using game::mvc::control::MvcEventDispatcher;
        using namespace game::events;
        // The cast to a reference throws std::bad_cast if another event class arrives under this
        // id, so a wrong type can't be recorded as a report.
        MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(information::report::GetReportInfoEvent::EVENT_ID, [this](rt::Event& e) {
                events.push_back("report:" +
                                 std::to_string(dynamic_cast<information::report::GetReportInfoEvent&>(e).mail_id));
            });
        MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(task::ShareTaskFeedEvent::EVENT_ID, [this](rt::Event& e) {
                events.push_back("feed:" + std::to_string(dynamic_cast<task::ShareTaskFeedEvent&>(e).task_id));
            });
        // The game list request travels on the assistant's own dispatcher, not on MAIN; a listener
        // on MAIN alone would miss it.
        MvcEventDispatcher::getInstance(game::common::Constants::MN_ASSISTENT)
            ->addEventListener(assistent::AssistentGetGameListEvent::EVENT_ID, [this](rt::Event& e) {
                events.push_back(std::string("games:") +
                                 (dynamic_cast<assistent::AssistentGetGameListEvent&>(e).isWeek ? "week" : "day"));
            });
    }
    // The first call in a test creates the instance, and creation itself offers the callbacks and
    // applies the domain policy. When a test first calls this is therefore part of what it checks.
    static const rt::Ref<JSManager>& bridge() { return JSManager::getInstance(); }
    // The page calls so far, as "name(arg,arg)".
    static std::vector<std::string> pageCalls() {
        std::vector<std::string> out;
        // The namespace must be spelled out: inside this class the bare name means this very
        // function, which would call itself.
        for (const auto& c : testsupport::pageCalls()) {
            std::string s = c.functionName.toUtf8() + "(";
            // The comma goes before each argument but the first, so 12 and "t" become "12,t".
            // Turning values into text loses their type: false and "false" look the same here.
            for (std::size_t i = 0; i < c.args.size(); ++i) s += (i ? "," : "") + rt::toString(c.args[i]).toUtf8();
            out.push_back(s + ")");
        }
        return out;
    }

    rt::Ref<testsupport::TestUI> ui;
    std::vector<std::string> events;
};

// One row per bridge operation, used by both the app and the web test, so a new operation added to
// the table is covered in both builds.
struct Operation {
    const char* name;
    std::function<void(JSManager&)> run;
    // Written in the form the fixture's pageCalls() produces, name and arguments without blanks.
    const char* pageCall;
};

const std::vector<Operation>& operations() {
    static const std::vector<Operation> ops = {
        {"showGrade", [](JSManager& j) { j.showGrade(); }, "show_grade()"},
        {"sendBmgCreateRole", [](JSManager& j) { j.sendBmgCreateRole(); }, "bmg_create_role()"},
        {"sendFeed", [](JSManager& j) { j.sendFeed(12, u"t", u"s", u"m", u"p.png"); }, "feed(12,t,s,m,p.png)"},
        {"reload", [](JSManager& j) { j.reload(); }, "reload_game()"},
        {"invite", [](JSManager& j) { j.invite(); }, "invite()"},
        {"relogin", [](JSManager& j) { j.relogin(); }, "relogin()"},
        {"qqBuy", [](JSManager& j) { j.qqBuy(u"testParam", u"test"); }, "buy(false,testParam,true,test)"},
        {"qqReport", [](JSManager& j) { j.qqReport(u"http://compass/x?a=1"); }, "report(http://compass/x?a=1)"},
    };
    return ops;
}

TEST_F(JSManagerTest, TheAppBuildCallsAndOffersNothing) {
    // Set before the loop makes the instance, so that both its creation and the operations run
    // under the app flag.
    game::common::AppConfig::isApp() = true;
    for (const Operation& op : operations()) op.run(*bridge());
    EXPECT_TRUE(testsupport::pageCalls().empty());
    EXPECT_TRUE(ExternalInterface::callbackNames().empty());
    EXPECT_TRUE(rt::Security::allowedDomains().empty());
}

TEST_F(JSManagerTest, TheWebBuildCallsThePageFunctionsWithTheirArguments) {
    game::common::CommonNew::debug() = true;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        // Leaves only this operation's calls to compare. In the first round the instance is made
        // after the clearing, so the comparison also shows that making it calls no page function.
        testsupport::pageCalls().clear();
        op.run(*bridge());
        EXPECT_EQ(pageCalls(), std::vector<std::string>{op.pageCall});
        if (std::string(op.name) == "qqBuy") {
            // Looks at the raw argument, since the text comparison above can't tell a boolean from
            // a string.
            EXPECT_TRUE(testsupport::pageCalls().at(0).args.at(0).isBoolean()) << "the literal false, not a text";
        }
    }
    // A vector comparison, so the order in which the callbacks are offered counts as well as their
    // names.
    EXPECT_EQ(ExternalInterface::callbackNames(),
              (std::vector<rt::String>{u"showReport", u"assistentInvite", u"feedCallback", u"buySuccess", u"buyCancel",
                                       u"buyClose"}))
        << "then the QQ manager's purchase callbacks";
}

TEST_F(JSManagerTest, OnlyAConcretePageDomainIsAllowed) {
    struct Case {
        const char* domain;
        bool allowed;
    };
    const Case cases[] = {{"game.example.com", true}, {"", false}, {"*", false}, {"*.example.com", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domain);
        // The policy is applied only while the instance is made, so each case needs a new one.
        // SetUp writes its own domain, which is why the case's domain is set after it and before
        // bridge().
        rt::Singletons::reset();
        SetUp();
        testsupport::installPageRecorder();
        game::common::CommonNew::js_domain() = rt::String::fromUtf8(c.domain);
        // Counted just before the bridge is made, so the difference holds only the lines that
        // making it writes: none for an accepted domain, one for a refused one.
        const std::size_t logged = logLines().size();
        bridge();
        EXPECT_EQ(rt::Security::allowedDomains(),
                  c.allowed ? std::vector<rt::String>{rt::String::fromUtf8(c.domain)} : std::vector<rt::String>{});
        EXPECT_EQ(logLines().size() - logged, c.allowed ? 0u : 1u);
        EXPECT_EQ(ExternalInterface::callbackNames().size(), 6u) << "the callbacks are offered either way";
    }
}

TEST_F(JSManagerTest, ShowReportOpensAWholeMailIdAboveZeroUnlessLoading) {
    bridge();
    struct Case {
        rt::Value arg;
        const char* name;
        std::vector<std::string> expected;
    };
    // Numeric text is converted, so "43" opens mail 43. Refused are zero, negatives, fractions
    // such as 2.5, and 5e9, which is beyond the 4294967295 that 32 bits can hold.
    const std::vector<Case> cases = {
        {rt::Value(42), "42", {"report:42"}},
        {rt::Value(u"43"), "\"43\"", {"report:43"}},
        {rt::Value(0), "0", {}},
        {rt::Value(-3), "-3", {}},
        {rt::Value(2.5), "2.5", {}},
        {rt::Value(5e9), "5e9", {}},
        {rt::Value(u"x"), "\"x\"", {}},
        {rt::Value(rt::null), "null", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ExternalInterface::invokeCallback(JSManager::SHOW_REPORT, {c.arg});
        EXPECT_EQ(events, c.expected);
    }
    events.clear();
    // Comes before loading is set, so this call is refused for its missing argument alone.
    ExternalInterface::invokeCallback(JSManager::SHOW_REPORT, {});
    ui->loading = true;
    ExternalInterface::invokeCallback(JSManager::SHOW_REPORT, {rt::Value(42)});
    EXPECT_TRUE(events.empty()) << "no argument; then loading";
}

TEST_F(JSManagerTest, AssistentInviteShowsTheInviteActivityUnlessLoadingOrWithoutTheWindow) {
    bridge();
    ExternalInterface::invokeCallback(JSManager::ASSISTENT_INVITE);
    EXPECT_TRUE(events.empty()) << "no assistant window yet";

    auto assistent = std::make_shared<RecordingAssistent>();
    // The fixture's UI and the test share one object, so the test can read categories after the
    // bridge has used the window.
    ui->assistent = rt::Ref<game::module::assistent::IAssistent>(assistent);
    // The window now exists, so loading is the only thing left that can hold the invitation back;
    // neither the category nor the request may get through.
    ui->loading = true;
    ExternalInterface::invokeCallback(JSManager::ASSISTENT_INVITE);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(assistent->categories.empty());

    ui->loading = false;
    ExternalInterface::invokeCallback(JSManager::ASSISTENT_INVITE);
    EXPECT_EQ(assistent->categories, std::vector<std::string>{"A_INVITE"});
    EXPECT_EQ(events, std::vector<std::string>{"games:week"});
}

TEST_F(JSManagerTest, TheFeedCallbackClaimsTheLastTaskHandedToThePage) {
    ExternalInterface::invokeCallback(JSManager::FEED_CALLBACK);
    EXPECT_TRUE(events.empty()) << "nothing offered before the bridge is made";
    bridge();
    // No feed has been sent yet, and the callback still raises the event, with task id 0.
    ExternalInterface::invokeCallback(JSManager::FEED_CALLBACK);
    bridge()->sendFeed(7, u"a", u"b", u"c", u"d");
    // Replaces the 7 of the call before: a single task is remembered, so the claim below yields 9
    // and no event for 7.
    bridge()->sendFeed(9, u"a", u"b", u"c", u"d");
    ui->loading = true;  // the feed is claimed even while loading
    ExternalInterface::invokeCallback(JSManager::FEED_CALLBACK);
    EXPECT_EQ(events, (std::vector<std::string>{"feed:0", "feed:9"}));
}

TEST_F(JSManagerTest, AQQLogoutErrorAsksThePageToLogInAgain) {
    // The reply has to be in place before the request is sent.
    replyTo("guilds/get_info", GameReply().error("ERROR_QQ_LOGOUT", "TIP"));
    game::net::Service::getInstance(u"guild4")->send(u"guilds/get_info");
    // An assertion, not an expectation: without the reply the checks below would say nothing about
    // the error.
    ASSERT_TRUE(waitForCalls("reply"));  // the error reactions follow at once
    EXPECT_EQ(pageCalls(), std::vector<std::string>{"relogin()"});
    EXPECT_TRUE(callsNamed("feedback").empty()) << "the re-login is all";
}

}  // namespace
