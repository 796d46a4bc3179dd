// The sign-in, the login information request and the real-name registration through the main
// controller: what each sends on which requester, with alerts off, and the callbacks. The
// sign-in parameters by channel, and the log line that shows them with the secrets masked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/login/LoginSigninCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/events/login/LoginFCMEvent.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/events/login/LoginSigninEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEventDispatcher;
using namespace game::events::login;
using testsupport::GameReply;

// The tests send login events through the main dispatcher and look at the result from several
// sides: the request the scripted server received, the log lines, the monitor's record on the
// requester, and the callbacks. The channel and session values are global settings, so a test sets
// those it depends on before it dispatches.
class LoginSigninCommandTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        startAnalytics();
    }

    // Dispatches the event with the reply queued and waits until the reply was handled.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& e) {
        // Queued before the dispatch, so that the request finds its answer.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(u"main", e);
        // Waits for the running total of replies in this test. The ASSERT leaves only this helper;
        // the calling test goes on after a failure.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }

    // Reads the passkey from the body of the latest request, so at least one request must have
    // reached the server. A body that is no JSON object gives "no body", which fails the
    // comparison with a readable text.
    std::string sentPasskey() const {
        auto body = server.requests().back().json().as<rt::DynObject>();
        return body ? rt::toString(body->get(u"passkey")).toUtf8() : "no body";
    }

    std::size_t handled = 0;
};

TEST_F(LoginSigninCommandTest, TheSigninParametersFollowTheChannelAndTheSessionId) {
    struct Case {
        const char* channel;
        const char16_t* sid;
        const char* parameters;  // the command's own, in order
    };
    // Without an SDK channel the session id takes the place of the passkey: "local" sends the
    // passkey while the id is empty, and SID-77 alone once it is set. The SDK channels keep the
    // passkey in both cases and add their own object. The texts are compared literally, so the
    // order of the keys is part of what is checked.
    const Case cases[] = {
        // The SDK objects go with their channels even while the SDK values are empty.
        {"91new", u"", R"({"passkey":"PK-secret-7f3a","fuid":"91new","sid":"","91":{"uin":"","sessionid":""}})"},
        {"360sj", u"s-360", R"({"passkey":"PK-secret-7f3a","fuid":"360sj","sid":"s-360","360":{"360id":""}})"},
        {"mobage", u"", R"({"passkey":"PK-secret-7f3a","fuid":"mobage","sid":"","mbga":{"id":""}})"},
        {"local", u"", R"({"passkey":"PK-secret-7f3a","fuid":"local"})"},
        {"local", u"SID-77", R"({"sid":"SID-77","fuid":"local"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " sid=" + rt::String(c.sid).toUtf8());
        // signinParameters() takes no arguments and works from these global values. Each row sets
        // both, or the id of the row before would still count.
        CommonNew::FUID() = rt::String::fromUtf8(c.channel);
        AppConfig::appSid() = c.sid;
        std::string expected = c.parameters;
        exchange("login/signin", GameReply().raw("uid", R"("10001")"), rt::make<LoginSigninEvent>());
        EXPECT_EQ(server.requests().back().path, "/login/signin");
        // On the wire the passkey is one of the keys of every request.
        auto own = rt::JSON::parse(std::string_view(expected)).as<rt::DynObject>();
        // The passkey is checked by itself below, because it travels even when the command's own
        // parameters have none, as in the SID-77 row. For "local" without an id, only
        // {"fuid":"local"} is left to compare here.
        own->remove(u"passkey");
        EXPECT_EQ(sentParameters(), rt::JSON::stringifyUtf8(rt::Value(own)));
        EXPECT_EQ(sentPasskey(), kPasskey);
        // Asks the command directly for its parameters, this time with the passkey where the row
        // has one. The channel and the id are still those set above.
        EXPECT_EQ(rt::JSON::stringifyUtf8(rt::Value(game::commands::login::LoginSigninCommand::signinParameters())),
                  expected);
        EXPECT_EQ(game::net::Service::getInstance(u"login1")->monitorNetVO()->action.toUtf8(), "login/signin");
    }
}

TEST_F(LoginSigninCommandTest, TheSigninLogLineMasksTheKeyAndTheSessionIdsAndNoLineShowsThem) {
    // This channel brings all three secrets into one request: the passkey, the session id and the
    // session id inside the SDK object. The uin is set too, as a value that must stay readable.
    CommonNew::FUID() = u"91new";
    AppConfig::appSid() = u"SID-77";
    AppConfig::app91Sid() = u"SESSION-91";
    AppConfig::app91Uin() = u"uin-5";
    exchange("login/signin", GameReply().raw("uid", R"("10001")"), rt::make<LoginSigninEvent>());
    std::vector<std::string> signinLines;
    // Every line of the log is searched for the secrets, whoever wrote it; the lines that name the
    // command are collected for the closer look below.
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find(kPasskey), std::string::npos) << line;
        EXPECT_EQ(line.find("SID-77"), std::string::npos) << line;
        EXPECT_EQ(line.find("SESSION-91"), std::string::npos) << line;
        if (line.find("LoginSigninCommand") != std::string::npos) signinLines.push_back(line);
    }
    // Stops the test here if there is no such line, since the first element is read next.
    ASSERT_EQ(signinLines.size(), 1u);
    const std::string& line = signinLines[0];
    for (const char* shown : {"passkey", "***", "fuid", "91new", "sid"}) EXPECT_NE(line.find(shown), std::string::npos) << shown;
    // The SDK object's members are listed, its session id masked as well.
    EXPECT_NE(line.find("uin:String = uin-5"), std::string::npos) << line;
    EXPECT_NE(line.find("sessionid:String = ***"), std::string::npos) << line;
    // The monitor's copy of the parameters is masked the same way.
    auto shown = game::net::Service::getInstance(u"login1")->monitorNetVO()->urlVariablesData.as<rt::DynObject>();
    ASSERT_TRUE(shown);
    // Masking has to reach into the nested object and still leave its uin as it is.
    EXPECT_EQ(rt::JSON::stringifyUtf8(shown->get(u"91")), R"({"uin":"uin-5","sessionid":"***"})");
    EXPECT_EQ(rt::toString(shown->get(u"sid")).toUtf8(), "***");
    EXPECT_EQ(rt::toString(shown->get(u"passkey")).toUtf8(), "***");
}

TEST_F(LoginSigninCommandTest, TheRealNameAndIdentityNumberAppearInNoLogLineAndAreMaskedInTheMonitor) {
    exchange("login/idcard", GameReply(), rt::make<LoginFCMEvent>(u"Li Lei", u"110105199001011234"));
    // The server must get the real values while the monitor shows "***", so masking may only touch
    // a copy and not the parameters being sent.
    EXPECT_EQ(sentParameters(), R"({"truename":"Li Lei","idcard":"110105199001011234"})") << "sent as typed";
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("Li Lei"), std::string::npos) << line;
        EXPECT_EQ(line.find("110105199001011234"), std::string::npos) << line;
    }
    auto shown = game::net::Service::getInstance(u"login4")->monitorNetVO()->urlVariablesData.as<rt::DynObject>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(rt::toString(shown->get(u"truename")).toUtf8(), "***");
    EXPECT_EQ(rt::toString(shown->get(u"idcard")).toUtf8(), "***");
}

TEST_F(LoginSigninCommandTest, EachRequestRunsWithAlertsOffAndCallsBackOnSuccessAndOnFailure) {
    std::vector<std::string> journal;
    // Builds callbacks that write entries such as "signin:ok:-" or "info:failed:error". The last
    // part tells whether the data has an error member; null data gives "-".
    auto callback = [&journal](const char* name) {
        return [&journal, name](bool ok, const rt::Ref<rt::DynObject>& data) {
            journal.push_back(std::string(name) + ":" + (ok ? "ok" : "failed") + ":" +
                              (data && data->hasOwn(u"error") ? "error" : "-"));
        };
    };
    CommonNew::FUID() = u"local";
    exchange("login/signin", GameReply().raw("uid", R"("10001")"), rt::make<LoginSigninEvent>(callback("signin")));
    exchange("login/signin", GameReply().error("ERROR_BAD_KEY", "", "bad key"),
             rt::make<LoginSigninEvent>(callback("signin")));
    exchange("login/getlogininfo", GameReply(), rt::make<LoginGetLoginInfoEvent>(callback("info")));
    // The uid sent is u42, not the 10001 that the sign-in reply carried.
    EXPECT_EQ(sentParameters(), R"({"uid":"u42"})");
    exchange("login/getlogininfo", GameReply().error("ERROR_USER_NOT_EXISTS", ""),
             rt::make<LoginGetLoginInfoEvent>(callback("info")));
    // Without a callback the replies are taken all the same.
    exchange("login/signin", GameReply(), rt::make<LoginSigninEvent>());
    exchange("login/getlogininfo", GameReply(), rt::make<LoginGetLoginInfoEvent>());
    // Four entries for six requests: the two sent without a callback leave no trace, and the order
    // is that of the exchanges.
    EXPECT_EQ(journal, (std::vector<std::string>{"signin:ok:-", "signin:failed:error", "info:ok:-", "info:failed:error"}));

    exchange("login/idcard", GameReply(), rt::make<LoginFCMEvent>(u"Li Lei", u"110105199001011234"));
    EXPECT_EQ(server.requests().back().path, "/login/idcard");
    EXPECT_EQ(sentParameters(), R"({"truename":"Li Lei","idcard":"110105199001011234"})");

    // A network failure shows no failure tip on any of the three.
    clearCalls();
    const std::pair<const char*, rt::Ref<game::mvc::control::MvcEvent>> failing[] = {
        {"login/signin", rt::make<LoginSigninEvent>()},
        {"login/getlogininfo", rt::make<LoginGetLoginInfoEvent>()},
        {"login/idcard", rt::make<LoginFCMEvent>(u"a", u"b")}};
    // These requests are counted by page views, because a server error is not waited for as a
    // handled reply. The recorded calls were cleared just above, so the running total in
    // exchange() no longer fits them.
    std::size_t n = 0;
    for (const auto& [action, event] : failing) {
        replyTo(action, testsupport::HttpReply::error(500));
        MvcEventDispatcher::dispatchEvent(u"main", event);
        ASSERT_TRUE(waitForPageviews(++n)) << action;
    }
    // Checked after all three failures have been waited for; any earlier, a tip still to come
    // would be missed.
    EXPECT_TRUE(callsNamed("feedback").empty());
}

}  // namespace
