#pragma once
// A game-server stand-in for request tests: a loopback HttpTestServer answering per action
// (FIFO and defaults), the client settings a request needs (service URL, pass key, user, server
// version, device id, a language table) and a record of what the client did.
//
//   class MyTest : public GameServerFixture {};
//   TEST_F(MyTest, X) {
//       replyTo("guilds/get_info", GameReply().result(R"({"tips":["a"]})"));
//       Service::getInstance("guild4")->send("guilds/get_info");
//       ASSERT_TRUE(waitForCalls("feedback"));
//   }
//
// calls() lists, in order, one text each: the request overlay's calls, the alerts shown and the
// reward feedback's entries (support/FeedbackLog.h). Each reply handled is recorded as "reply:<action>" when the request monitor keeps its record: its
// result handler has run, and its error reactions follow at once (waitForCalls("reply") is the
// "reply handled" marker).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ui/main/IRequestModalMovie.h"
#include "rt/DynObject.h"
#include "support/Analytics.h"
#include "support/HttpTestServer.h"
#include "support/UiFixture.h"
#include "support/ManualClockFixture.h"

namespace game::events::core {
class CloseEvent;
}

namespace testsupport {

// The request-wait overlay as a recorder (the fixture installs one as Common::request(); set
// that to null for requests without an overlay): "overlay.show:<action>", "overlay.hide:<action>",
// "overlay.reset:".
class RecordingOverlay : public rt::Object, public game::ui::main::IRequestModalMovie {
    RT_CLASS(RecordingOverlay, rt::Object)
public:
    std::function<void(const std::string&)> sink;
    void hide(const rt::String& action) override;
    void show(const rt::String& action) override;
    void reset() override;
};

// A reply object built key by key; members given as JSON text.
class GameReply {
public:
    GameReply();
    GameReply& raw(const std::string& key, const std::string& jsonValue);
    GameReply& time(double t) { return raw("time", num(t)); }
    GameReply& timezone(const std::string& jsonValue) { return raw("timezone", jsonValue); }
    GameReply& in(double t) { return raw("in", num(t)); }
    GameReply& out(double t) { return raw("out", num(t)); }
    GameReply& result(const std::string& jsonValue = "{}") { return raw("result", jsonValue); }
    // An error object; empty texts leave the key out.
    GameReply& error(const std::string& type, const std::string& action, const std::string& message = "msg",
                     const std::string& debug = "");
    std::string text() const;
    HttpReply http() const { return HttpReply::json(text()); }
    static std::string num(double v);

private:
    rt::Ref<rt::DynObject> obj_;
};

class GameServerFixture : public ManualClockFixture {
protected:
    static constexpr const char* kPasskey = "PK-secret-7f3a";

    void SetUp() override;
    void TearDown() override;

    HttpTestServer server;

    void replyTo(const std::string& action, HttpReply reply) { server.enqueue("/" + action, std::move(reply)); }
    void replyTo(const std::string& action, const GameReply& reply) { replyTo(action, reply.http()); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls();
    // The recorded calls whose name is `name` (the text before ':').
    std::vector<std::string> callsNamed(const std::string& name) const;
    // Drives the loop until n calls named `name` were recorded (or a real-time limit).
    bool waitForCalls(const std::string& name, std::size_t n = 1, int limitMs = kWaitLimitMs);
    // Runs the loop until no request is in flight, then what is due: after it, a reply that
    // has not arrived never will (for checks that something did not happen).
    void settle();
    // Every line written to the trace output, then the debug console's lines.
    std::vector<std::string> logLines() const;
    // Analytics on (support/Analytics.h); the page views its tracker recorded since the last
    // clearCalls, and a wait for n of them.
    void startAnalytics() { testsupport::startAnalytics(); }
    std::vector<std::string> pageviews() const;
    bool waitForPageviews(std::size_t n = 1, int limitMs = kWaitLimitMs);
    // The last request's own parameters as JSON: its body without the keys every request
    // carries (passkey, s_ver, system, os, fbl, deviceID, u_uid, mute); "no body" without one.
    std::string sentParameters() const;
    // The same for the last request to that action ("items/getitems"): a reply's own follow-up
    // request can reach the server after the next request, so a table of requests reads by action.
    std::string sentParameters(const std::string& action) const;

    // Language texts of the fake table ("[id]" for ids not set here).
    std::map<std::string, std::string> language;
    // The main state's request lock (no request is sent while it is on).
    static void setLocked(bool on);

    void record(const std::string& line) { calls_.push_back(line); }
    // Presses the button of that label on the last alert shown (an Alert on the stand-in UI
    // manager's top layer; each one shown is recorded as "alert.show:text|flag,flag|has a
    // handler|style").
    void pressAlertButton(const std::string& label);
    rt::Ref<testsupport::TestUI> ui;

private:
    void installRecorders();
    std::vector<std::string> calls_;
    std::vector<std::string> logLines_;
    std::size_t pageviewsCleared_ = 0;
    std::weak_ptr<rt::Object> lastAlert_;
};

}  // namespace testsupport
