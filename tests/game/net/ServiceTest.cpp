// The HTTP request layer against the loopback game server.
#include <gtest/gtest.h>

#include <memory>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/ServiceList.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/model/RequestPointManager.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/utils/debug/Debug.h"
#include "rt/Array.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "support/GameServerFixture.h"

using game::common::ServiceList;
using game::net::Service;
using game::utils::debug::Debug;
using testsupport::GameReply;
using testsupport::HttpReply;

namespace {

// Adds result lines to the call record that already holds the fixture's overlay, alert and
// feedback entries, so one record shows what happened and in what order. A successful request is
// awaited through its result line. A failed one brings no result call, so those tests wait for the
// page view instead.
class ServiceTest : public testsupport::GameServerFixture {
protected:
    // The base set-up has to come first. Analytics is started here because the failure tests have
    // no result call to wait for and rely on waitForPageviews().
    void SetUp() override {
        GameServerFixture::SetUp();
        startAnalytics();
    }
    // A result function that records "result:<label>:<ok>".
    game::net::ResultFun recorder(const std::string& label) {
        // The label is copied into the function because the reply comes on a later turn, when the
        // caller's string may be gone. The fixture is held by plain pointer, so a test should not
        // end with a reply still due.
        return [this, label](bool ok, const rt::Ref<rt::DynObject>&, const rt::String&) {
            record("result:" + label + ":" + (ok ? "true" : "false"));
        };
    }
    // The requester is shared by everyone who asks for the channel, so the alert flag is written
    // on each call, and a test that turned it off does not affect the next send made through this
    // helper.
    void send(const char16_t* channel, const char16_t* action, const std::string& label,
              const rt::Value& params = rt::null, bool alert = true) {
        auto s = Service::getInstance(channel);
        s->isAlertError = alert;
        // Must precede send(), which ties the current result function to the request it starts.
        s->resultFun(recorder(label));
        s->send(action, params);
    }
    // Stays at 0 in the failure tests below, while the error list grows by one for each network
    // failure.
    int netListLength() {
        return game::module::monitor::MonitorManager::getInstance()->monitorVO()->netHashMap()->length();
    }
    int errorListLength() {
        return game::module::monitor::MonitorManager::getInstance()->monitorVO()->errorHashMap()->length();
    }
};

// The three parameters cover both outcomes: guild_id is not a common key and goes through as
// given, while os and passkey clash with common keys and must arrive with the client's own values.
TEST_F(ServiceTest, PostsTheParametersWithTheCommonKeysOverThem) {
    replyTo("guilds/cancel_join", GameReply());
    auto params = rt::make<rt::DynObject>();
    params->set(u"guild_id", u"123");
    params->set(u"os", u"mine");
    params->set(u"passkey", u"forged");
    send(u"guild14", u"guilds/cancel_join", "a", rt::Value(params));
    ASSERT_TRUE(waitForCalls("result"));

    auto log = server.requests();
    ASSERT_EQ(log.size(), 1u);
    const auto& r = log[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/guilds/cancel_join");
    ASSERT_FALSE(r.query.empty());
    // Digits alone make up the query. The check for an empty query comes first because
    // find_first_not_of() also returns npos for an empty string.
    EXPECT_EQ(r.query.find_first_not_of("0123456789"), std::string::npos) << r.query;
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    auto body = r.json().as<rt::DynObject>();
    ASSERT_TRUE(body) << r.body;
    EXPECT_EQ(body->getString(u"guild_id"), u"123");
    EXPECT_EQ(body->getString(u"passkey"), rt::String::fromUtf8(kPasskey));
    EXPECT_EQ(body->getString(u"s_ver"), u"sv9");
    EXPECT_EQ(body->getString(u"system"), game::common::AppConfig::system());
    EXPECT_EQ(body->getString(u"os"), game::common::AppConfig::os());
    EXPECT_EQ(body->getString(u"fbl"), game::common::AppConfig::fbl());
    EXPECT_EQ(body->getString(u"deviceID"), u"dev-1");
    EXPECT_EQ(body->getString(u"u_uid"), u"u42");
    // The type is tested apart from the value, so the false expected next has to be a real boolean
    // in the JSON and not a text or an absent key.
    EXPECT_TRUE(body->get(u"mute").isBoolean());
    EXPECT_FALSE(body->getBoolean(u"mute")) << "the broadcast setting reads true while unset";
    // The caller's object is left as it was.
    EXPECT_EQ(params->getString(u"os"), u"mine");
    EXPECT_EQ(params->getString(u"passkey"), u"forged");
}

TEST_F(ServiceTest, NullParametersPostTheCommonKeysOnly) {
    // The setting and the posted key are opposites: with broadcasts switched off, mute goes out as
    // true, where the unset setting of the test above gives false.
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"broadcast_consumer_infor",
                                                                                       u"function", false);
    replyTo("role/get", GameReply());
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForCalls("result"));
    auto body = server.requests().at(0).json().as<rt::DynObject>();
    ASSERT_TRUE(body);
    // Compared as a whole list, so an extra key, a missing one or a changed order fails the test.
    std::vector<rt::String> expected{u"passkey", u"s_ver", u"system", u"os", u"fbl", u"deviceID", u"u_uid", u"mute"};
    EXPECT_EQ(body->keys(), expected);
    EXPECT_TRUE(body->getBoolean(u"mute"));
}

TEST_F(ServiceTest, ALockedModelDropsTheSendAsAFailureAndLeavesThePendingRequest) {
    // The gate holds the reply back on the server, which keeps the first request pending while the
    // lock is switched on. Waiting for it to reach the gate makes sure it left before the lock.
    replyTo("role/get", GameReply().result().http().gated("g"));
    send(u"role1", u"role/get", "first");
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") == 1; }));
    setLocked(true);
    // Removes the entries of the first send, so the check for an empty record speaks for the
    // dropped send alone.
    clearCalls();
    send(u"role1", u"role/get_other", "dropped");
    EXPECT_TRUE(calls().empty()) << "answered on a later turn, as a reply would be";
    // The dropped send's caller gets its failure, without an alert.
    ASSERT_TRUE(waitForCalls("result"));
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:dropped:false"});
    EXPECT_TRUE(callsNamed("alert.show").empty());
    // Lifted before the gate opens, so the first reply is handled by an unlocked model and the
    // lock plays no part in its result.
    setLocked(false);
    server.releaseGate("g");
    ASSERT_TRUE(waitForCalls("result", 2));
    // Leaves time for a surplus result to turn up before the exact lists are compared. The request
    // count of 1 then shows that the dropped send did not reach the server.
    settle();
    EXPECT_EQ(callsNamed("result"), (std::vector<std::string>{"result:dropped:false", "result:first:true"}));
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ServiceTest, TheLastSendOnALabelWinsAndTheFirstReplyNeverArrives) {
    // "role8" carries both the cool-down list and the star purchase.
    replyTo("role/cd", GameReply().result().http().gated("first"));
    replyTo("role/purchase_star", GameReply().result().http().gated("second"));
    send(u"role8", ServiceList::GET_CD_LIST.action, "cd");
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("first") == 1; }));
    // The first request's overlay entry was shown before this point. Clearing it makes the list
    // below begin with the cancellation.
    clearCalls();
    send(u"role8", ServiceList::COINS_STAR_PURCHAS.action, "star");
    // The cancelled request's own overlay entry is hidden before the new one is shown.
    std::vector<std::string> overlay;
    // rfind() with position 0 is a starts-with test. Filtering on the shared prefix keeps hide and
    // show entries in one sequence, since their order is what is being checked.
    for (const auto& c : calls())
        if (c.rfind("overlay.", 0) == 0) overlay.push_back(c);
    EXPECT_EQ(overlay, (std::vector<std::string>{"overlay.hide:role/cd", "overlay.show:role/purchase_star"}));
    // The server must see the first connection dropped before the gates open. Otherwise its reply
    // could already be on the way, and the missing result would say less about the cancellation.
    ASSERT_TRUE(server.waitForAborts(1));
    server.releaseGate("first");
    server.releaseGate("second");
    ASSERT_TRUE(waitForCalls("result"));
    settle();
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:star:true"});
}

TEST_F(ServiceTest, LabelsLoadInParallel) {
    replyTo("guilds/get_info", GameReply().http().gated("g"));
    replyTo("fleet/get", GameReply().http().gated("g"));
    send(u"guild4", u"guilds/get_info", "guild");
    send(u"fleet1", u"fleet/get", "fleet");
    // Both requests wait at one gate, so a count of 2 can be reached only if the second send
    // neither queued behind the first nor cancelled it.
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") == 2; }));
    server.releaseGate("g");
    ASSERT_TRUE(waitForCalls("result", 2));
}

TEST_F(ServiceTest, CloseAllChannelKeepsTheFourBackgroundLabels) {
    struct Case {
        const ServiceList::Record& record;
        bool survives;
    };
    // The six records have to be on six different labels: a second send on a label cancels the one
    // before it, and the count of six at the gate would then not be reached.
    const Case cases[] = {{ServiceList::LOGIN_KEEP_ALIVE, true}, {ServiceList::LOGIN_TIME, true},
                          {ServiceList::DISCOVER_GET_HARBORS, true}, {ServiceList::GET_CD_LIST, true},
                          {ServiceList::GUILD_GAMES, false},      {ServiceList::FIGHT_GET_REPORT, false}};
    for (const Case& c : cases) {
        replyTo(c.record.actionText().toUtf8(), GameReply().http().gated("g"));
        send(c.record.channel, c.record.action, c.record.actionText().toUtf8());
    }
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") == std::size(cases); }));
    Service::closeAllChannel();
    server.releaseGate("g");
    // Four results are awaited, one for each surviving case, and settle() then gives a closed
    // request the chance to report by mistake.
    ASSERT_TRUE(waitForCalls("result", 4));
    settle();
    for (const Case& c : cases) {
        auto line = "result:" + c.record.actionText().toUtf8() + ":true";
        auto got = callsNamed("result");
        EXPECT_EQ(std::count(got.begin(), got.end(), line), c.survives ? 1 : 0) << line;
        // Holds for both kinds of case: a survivor has been answered by now, and a closed request
        // must not leave its label looking busy.
        EXPECT_EQ(Service::getInstance(c.record.channel)->pending(), false);
    }
}

// The battle report's result gets the reply's whole text as it came (the fetch keeps it);
// every other action's result gets the empty text.
TEST_F(ServiceTest, OnlyTheBattleReportResultGetsTheReplyText) {
    struct Case {
        const ServiceList::Record& record;
        bool withText;
    };
    const std::string body = R"({"battle": {"battles": [], "dialogs": []}, "is_allow_skip": true})";
    for (const Case& c : {Case{ServiceList::FIGHT_GET_REPORT, true}, Case{ServiceList::ROLE_OTHER, false}}) {
        SCOPED_TRACE(c.record.actionText().toUtf8());
        replyTo(c.record.actionText().toUtf8(), HttpReply::json(body));
        // A marker that differs from the empty text, because an empty text is the expected outcome
        // of the second case and could not be told from a function that has not run yet.
        std::string text = "not called";
        auto s = Service::getInstance(c.record.channel);
        s->resultFun([&](bool, const rt::Ref<rt::DynObject>&, const rt::String& t) { text = t.toUtf8(); });
        s->send(c.record.action);
        ASSERT_TRUE(runUntil([&] { return text != "not called"; }));
        EXPECT_EQ(text, c.withText ? body : "");
    }
}

TEST_F(ServiceTest, TheSuccessRule) {
    struct Case {
        const char* reply;
        const char* expected;
    };
    // What counts is whether the keys are there. Without error the reply succeeds, even when
    // empty. With error it fails, and a null value does not excuse it, as the last case shows. A
    // result key next to error turns the reply back into a success.
    const Case cases[] = {
        {"{}", "result:a:true"},
        {R"({"error":{"action":"IGNORE"}})", "result:a:false"},
        {R"({"error":{"action":"IGNORE"},"result":{}})", "result:a:true"},
        {R"({"error":null})", "result:a:false"},
    };
    for (const Case& c : cases) {
        clearCalls();
        replyTo("role/get", HttpReply::json(c.reply));
        send(u"role1", u"role/get", "a");
        ASSERT_TRUE(waitForCalls("result")) << c.reply;
        EXPECT_EQ(callsNamed("result"), std::vector<std::string>{c.expected}) << c.reply;
    }
}

// The first two bodies do not parse. The other four are valid JSON but not objects, and they take
// the same path: no result call, the overlay entry hidden, and the raw text kept.
TEST_F(ServiceTest, AReplyThatIsNotAJsonObjectReachesNoCommand) {
    const char* bodies[] = {"not json", "{\"a\":", "null", "[1,2]", "3", "\"text\""};
    for (const char* body : bodies) {
        clearCalls();
        replyTo("role/get", HttpReply::text(body));
        send(u"role1", u"role/get", "a");
        ASSERT_TRUE(waitForPageviews()) << body;
        EXPECT_TRUE(callsNamed("result").empty()) << body;
        EXPECT_EQ(callsNamed("overlay.hide"), std::vector<std::string>{"overlay.hide:role/get"});
        // Index 0 holds the entry of the current pass each time round, so the console data is read
        // from its newest end.
        EXPECT_EQ(rt::toString(Debug::debugData()->get(0)).toUtf8(), std::string("转换json数据失败 | ") + body);
        EXPECT_EQ(Service::getInstance(u"role1")->monitorNetVO()->respone.toUtf8(), body);
    }
    // Six undecodable replies leave both monitor lists empty; the text is found on the requester's
    // own record instead.
    EXPECT_EQ(netListLength(), 0);
    EXPECT_EQ(errorListLength(), 0);
}

// The debug console shows the first 200 characters of such a reply, on one line, escaped;
// the monitor record keeps it whole; the requester says why it did not decode.
TEST_F(ServiceTest, TheConsoleShowsABoundedEscapedExcerptOfAReplyThatIsNotJson) {
    // 509 characters: 6 for the tag, 3 control characters and 500 times x.
    const std::string body = "<html>\n\t\x01" + std::string(500, 'x');
    replyTo("role/get", HttpReply::text(body));
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForPageviews());
    // The limit of 200 counts characters before escaping: 9 from the start of the body and 191 of
    // the x run, which leaves 509 - 200 = 309. Escaping afterwards makes the shown line longer
    // than 200.
    const std::string shown = "<html>\\n\\t\\u0001" + std::string(191, 'x') + "... (309 more)";
    // The excerpt appears twice, once behind the message and once on a line of its own.
    EXPECT_EQ(Debug::text().toUtf8(), "转换json数据失败 | " + shown + "\n" + shown);
    EXPECT_EQ(Service::getInstance(u"role1")->monitorNetVO()->respone.toUtf8(), body);
    // The status is still 200 because the transfer itself worked. The cause points at position 0,
    // where the opening angle bracket cannot start a JSON value.
    EXPECT_EQ(Service::getInstance(u"role1")->lastFailure().status, 200);
    EXPECT_EQ(Service::getInstance(u"role1")->lastFailure().cause.toUtf8(), "Invalid value at position 0");
}

TEST_F(ServiceTest, NetworkFailuresAreRecordedAndTippedOnlyWhereAlertsAreOn) {
    struct Case {
        HttpReply reply;
        bool alert;
        std::string respone;
    };
    std::vector<Case> cases;
    cases.push_back({HttpReply::error(500, "server broke"), true, "server broke"});
    cases.push_back({HttpReply::error(404, "gone"), false, "gone"});
    cases.push_back({HttpReply::redirect("/elsewhere", 304), true, ""});
    cases.push_back({HttpReply::closeBeforeHeaders(), true, ""});
    // The error list is not emptied between cases, so its expected length runs 1, 2, 3, 4. The
    // increment inside EXPECT_EQ is fine because the macro evaluates its arguments once.
    int n = 0;
    for (auto& c : cases) {
        advance(600);  // the feedback queue's pace: the last case's tip is over
        clearCalls();
        // The reply is moved out of the case, which is why the loop takes a non-const reference.
        // The flag and the expected text are separate members and can still be read below.
        replyTo("login/keep_alive", std::move(c.reply));
        send(u"login5", u"login/keep_alive", "a", rt::null, c.alert);
        ASSERT_TRUE(waitForPageviews()) << n;
        EXPECT_TRUE(callsNamed("result").empty());
        // The flag governs the tip alone: the 404 case has alerts off and shows nothing, yet it
        // adds to the error list like the others.
        EXPECT_EQ(callsNamed("feedback"),
                  c.alert ? std::vector<std::string>{"feedback:3@@net fail login/keep_alive|"}
                          : std::vector<std::string>{});
        EXPECT_EQ(errorListLength(), ++n);
        auto monitor = Service::getInstance(u"login5")->monitorNetVO();
        // The 304 and the closed connection expect no particular body, so an empty text here means
        // unchecked, not that the record must be empty.
        if (!c.respone.empty()) {
            EXPECT_EQ(monitor->respone.toUtf8(), c.respone);
        }
    }
    EXPECT_EQ(netListLength(), 0);
}

TEST_F(ServiceTest, ARefusedConnectionTakesTheErrorPath) {
    // service() returns a reference to the base address, so assigning to it sends the following
    // requests to a port that refuses connections. It has to happen before the send.
    game::common::CommonNew::service() =
        rt::String::fromUtf8("http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::refusedPort()) + "/");
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForPageviews());
    ASSERT_EQ(pageviews().size(), 1u);
    EXPECT_NE(pageviews()[0].find("/net_error/role/get_ioError/u42/"), std::string::npos) << pageviews()[0];
}

// The requester and its monitor record outlive a request. The 500 reply fills the record first,
// and the refused connection must then blank it, or the old text would be reported as belonging to
// the new failure.
TEST_F(ServiceTest, AFailureWithoutAReplyKeepsNoBodyOfAnEarlierRequest) {
    replyTo("role/get", HttpReply::error(500, "server broke"));
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForPageviews());
    ASSERT_EQ(Service::getInstance(u"role1")->monitorNetVO()->respone.toUtf8(), "server broke");
    clearCalls();
    game::common::CommonNew::service() =
        rt::String::fromUtf8("http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::refusedPort()) + "/");
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForPageviews());
    EXPECT_EQ(Service::getInstance(u"role1")->monitorNetVO()->respone.toUtf8(), "");
}

TEST_F(ServiceTest, TheResultFunctionIsBoundToItsRequest) {
    // A send dropped by the lock must not hand the pending reply to the dropping command.
    replyTo("role/get", GameReply().http().gated("g"));
    // Both sends use the same label and action, so the recorder's name is the one thing that tells
    // whose function got the held reply.
    send(u"role1", u"role/get", "mine");
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") == 1; }));
    setLocked(true);
    send(u"role1", u"role/get", "other");
    setLocked(false);
    server.releaseGate("g");
    ASSERT_TRUE(waitForCalls("result", 2));
    settle();
    EXPECT_EQ(callsNamed("result"), (std::vector<std::string>{"result:other:false", "result:mine:true"}));
}

TEST_F(ServiceTest, FailuresInTheReplyHandlingAreContainedAndThePasskeyIsNeverLogged) {
    // The reward tip would produce feedback if handling went on past the result function, which
    // makes the empty feedback list below meaningful.
    replyTo("role/get", GameReply().result(R"({"tips":["reward"]})"));
    auto s = Service::getInstance(u"role1");
    s->resultFun([](bool, const rt::Ref<rt::DynObject>&, const rt::String&) { throw rt::RangeError(u"boom"); });
    s->send(u"role/get");
    // The throwing function records nothing, so the end of the request is awaited through
    // pending() instead of a result line.
    ASSERT_TRUE(runUntil([&] { return !s->pending(); }));
    settle();
    bool logged = false;
    for (const auto& l : logLines()) logged = logged || l.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
    // The exception ends up in the log and does not reach the event loop.
    EXPECT_TRUE(loopErrors().empty());
    // The handling ended at the result function: no rewards.
    EXPECT_TRUE(callsNamed("feedback").empty());

    replyTo("role/get", HttpReply::text("garbage"));
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForPageviews());
    for (const auto& l : logLines()) EXPECT_EQ(l.find(kPasskey), std::string::npos) << l;
    // The monitor record keeps the sent parameters for display, and what it holds under passkey
    // must differ from the real value. The variable s still serves here because the helper's send
    // used the same requester.
    auto shown = s->monitorNetVO()->urlVariablesData.as<rt::DynObject>();
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->getString(u"passkey").toUtf8(), kPasskey);
}

}  // namespace

namespace {

TEST_F(ServiceTest, OneRequesterPerLabelThatGettingItNeverChanges) {
    auto first = Service::getInstance(u"login5");
    // Set between two lookups to show that getInstance() hands back the existing requester without
    // resetting its options.
    first->isAlertError = false;
    auto second = Service::getInstance(u"login5");
    EXPECT_EQ(first, second);
    EXPECT_FALSE(second->isAlertError);
    EXPECT_FALSE(first == Service::getInstance(u"login7"));
    // The label's own flag goes with its next send.
    replyTo("login/keep_alive", HttpReply::error(500, "down"));
    // The flag is deliberately not set again. It is still false from above, and the failed send
    // must therefore bring no tip.
    first->resultFun(recorder("a"));
    first->send(u"login/keep_alive");
    ASSERT_TRUE(waitForPageviews());
    EXPECT_TRUE(callsNamed("feedback").empty());
}

TEST_F(ServiceTest, ARequestCarriesItsOwnReplyAndOptionsAndLeavesTheLabelAlone) {
    using game::common::ServiceList;
    auto label = Service::getInstance(ServiceList::ROLE_GET.channelText());
    // Gives the label a function of its own, so a request that borrowed or replaced it would be
    // noticed.
    label->resultFun(recorder("label"));
    replyTo("role/get", HttpReply::error(500, "down"));
    Service::request(ServiceList::ROLE_GET, rt::null, recorder("request"), {.isAlertError = false});
    ASSERT_TRUE(waitForPageviews());
    EXPECT_TRUE(callsNamed("feedback").empty());  // no tip: the request said so
    EXPECT_TRUE(label->isAlertError);                   // the label's flag is untouched

    replyTo("role/get", GameReply());
    Service::request(ServiceList::ROLE_GET, rt::null, recorder("request"));
    ASSERT_TRUE(waitForCalls("result"));
    // The record was not cleared after the failed request, so this single line also shows that the
    // failure called neither function.
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:request:true"});
    // The label's own result function still serves its own sends.
    replyTo("role/get", GameReply());
    label->send(u"role/get");
    ASSERT_TRUE(waitForCalls("result", 2));
    EXPECT_EQ(callsNamed("result").back(), "result:label:true");
}

TEST_F(ServiceTest, AFullUrlIsUsedUnchangedAndTheRecordKeepsActionAndModule) {
    replyTo("exchange/elsewhere", GameReply());
    auto s = Service::getInstance(u"exchange3");
    s->resultFun(recorder("a"));
    // The third argument replaces the address that would be built from the action, and the fourth
    // is the module number. The action is still passed because the overlay, the monitor record and
    // the request point are keyed by it.
    s->send(u"exchange/get", rt::null, rt::String::fromUtf8(server.baseUrl() + "exchange/elsewhere"), 3);
    ASSERT_TRUE(waitForCalls("result"));
    auto log = server.requests();
    ASSERT_EQ(log.size(), 1u);
    const auto& r = log[0];
    EXPECT_EQ(r.path, "/exchange/elsewhere");
    // An address built from an action gets a query of digits, as the first test shows; a full one
    // must not.
    EXPECT_TRUE(r.query.empty()) << r.query;
    EXPECT_EQ(s->monitorNetVO()->action, u"exchange/get");
    EXPECT_EQ(s->monitorNetVO()->moduleID, 3u);
    EXPECT_EQ(callsNamed("overlay.show"), std::vector<std::string>{"overlay.show:exchange/get"});
    EXPECT_EQ(callsNamed("overlay.hide"), std::vector<std::string>{"overlay.hide:exchange/get"});
    const auto& points = game::model::RequestPointManager::getInstance();
    // Compares two lookups with each other. With no recorded point two lookups differ, as the next
    // test shows, so equality means that a stored one was found.
    EXPECT_EQ(points->getPointByAction(u"exchange/get"), points->getPointByAction(u"exchange/get"))
        << "the send's point is recorded";
}

TEST_F(ServiceTest, WithoutTheOverlayNoPointIsSetAndNoEntryShown) {
    // request() returns a reference to the overlay's slot. Emptying it before the send must not
    // disturb the request, which still delivers its result.
    game::common::Common::request() = nullptr;
    replyTo("role/get", GameReply());
    send(u"role1", u"role/get", "a");
    ASSERT_TRUE(waitForCalls("result"));
    const auto& points = game::model::RequestPointManager::getInstance();
    EXPECT_NE(points->getPointByAction(u"role/get"), points->getPointByAction(u"role/get")) << "no point recorded";
    EXPECT_TRUE(callsNamed("overlay.show").empty());
    EXPECT_TRUE(callsNamed("overlay.hide").empty());
}

TEST_F(ServiceTest, AResultFunctionMaySendOnItsOwnLabelAgain) {
    replyTo("role/get", GameReply());
    replyTo("role/get", GameReply().result());
    auto s = Service::getInstance(u"role1");
    // Limits the chain: the first reply makes the function send again, the second does not.
    // Without the count each reply would start another request.
    int replies = 0;
    s->resultFun([&](bool ok, const rt::Ref<rt::DynObject>&, const rt::String&) {
        record(std::string("result:") + (ok ? "true" : "false"));
        if (++replies == 1) s->send(u"role/get");
    });
    s->send(u"role/get");
    ASSERT_TRUE(waitForCalls("result", 2));
    settle();
    EXPECT_EQ(callsNamed("result").size(), 2u);
    EXPECT_EQ(server.requestCount(), 2u);
    // The second send starts while the first reply is still being handled, so this also checks
    // that the requester ends up idle after the nested request.
    EXPECT_FALSE(s->pending());
}

}  // namespace
