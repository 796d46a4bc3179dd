/*
 * Runs the game's client code against a local server under a manual clock and records what it does
 * as text lines. SetUp points the global settings at the fixture's server, then installs listeners
 * for the request overlay, the monitor's replies, alerts and feedback; these share one record
 * call, so lines of different origin keep their order. Tests wait with the helpers built on
 * runUntil, then read the lines by name, the parameters sent or the pageviews. Log lines are kept
 * in a list of their own.
 */
#include "support/FeedbackLog.h"
#include "support/GameServerFixture.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/utils/Log.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/Http.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/Analytics.h"

namespace testsupport {

namespace {

// Keeps a null text apart from an empty one in the recorded lines.
std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

class FakeConfig : public game::common::interfaces::IConfig {
public:
    // Holds a pointer to the fixture's table, not a copy: SetUp adds texts after making the config
    // and a test may add more. The table must outlive the config.
    explicit FakeConfig(const std::map<std::string, std::string>* table) : table_(table) {}
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
    rt::String getLanguage(const rt::String& id) override {
        auto it = table_->find(id.toUtf8());
        // An id without a text answers itself in brackets, "999" as "[999]", so a missing entry
        // shows up in the recorded message.
        return rt::String::fromUtf8(it != table_->end() ? it->second : "[" + id.toUtf8() + "]");
    }
    void initResConfig() override {}
    // The alerts' styles are empty: their parts are left out, their buttons bare.
    rt::Value getStyle(const rt::String& name) override {
        return name.startsWith(u"alert") ? rt::Value(rt::make<rt::DynObject>()) : rt::Value();
    }

private:
    const std::map<std::string, std::string>* table_;
};

}  // namespace

RT_DEFINE_CLASS(RecordingOverlay, "testsupport.RecordingOverlay") { c.implements<game::ui::main::IRequestModalMovie>(); }

// Without a sink the overlay does nothing.
void RecordingOverlay::hide(const rt::String& action) {
    if (sink) sink("overlay.hide:" + u8(action));
}
void RecordingOverlay::show(const rt::String& action) {
    if (sink) sink("overlay.show:" + u8(action));
}
void RecordingOverlay::reset() {
    if (sink) sink("overlay.reset:");
}

GameReply::GameReply() : obj_(rt::make<rt::DynObject>()) {}

// The value is JSON text, so a string needs its own quotes: raw("name", "\"abc\""), while raw("n",
// "3") sends a number.
GameReply& GameReply::raw(const std::string& key, const std::string& jsonValue) {
    obj_->set(rt::String::fromUtf8(key), rt::JSON::parse(std::string_view(jsonValue)));
    return *this;
}

// An empty argument leaves its field out: error("t", "", "m", "") gives
// {"error":{"type":"t","message":"m"}}.
GameReply& GameReply::error(const std::string& type, const std::string& action, const std::string& message,
                            const std::string& debug) {
    auto e = rt::make<rt::DynObject>();
    if (!type.empty()) e->set(u"type", rt::String::fromUtf8(type));
    if (!action.empty()) e->set(u"action", rt::String::fromUtf8(action));
    if (!message.empty()) e->set(u"message", rt::String::fromUtf8(message));
    if (!debug.empty()) e->set(u"debug", rt::String::fromUtf8(debug));
    obj_->set(u"error", rt::Value(e));
    return *this;
}

std::string GameReply::text() const { return rt::JSON::stringifyUtf8(rt::Value(obj_)); }

std::string GameReply::num(double v) {
    char buf[64];
    // 17 significant digits bring a finite double back exactly when it is parsed: 0.5 stays "0.5",
    // 0.1 becomes "0.10000000000000001".
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void GameServerFixture::SetUp() {
    ManualClockFixture::SetUp();
    using namespace game::common;
    CommonNew::service() = rt::String::fromUtf8(server.baseUrl());
    CommonNew::config() = rt::make<FakeConfig>(&language);
    auto init = rt::make<rt::DynObject>();
    init->set(u"passkey", rt::String::fromUtf8(kPasskey));
    Version::initData() = init;
    Common::uid() = u"u42";
    Common::s_ver() = u"sv9";
    AppConfig::DEVICE_ID() = u"dev-1";
    // The texts are keyed by the ids getLanguage is asked for; {0} is a placeholder that
    // getLanguage hands on unfilled.
    language["010505"] = "net fail {0}";
    language["010301"] = "OK";
    language["010302"] = "Cancel";
    language["190546"] = " take anyway?";
    game::utils::Log::setTraceSink([this](const rt::String& line) { logLines_.push_back(u8(line)); });
    installRecorders();
    // Alerts go on the stand-in UI manager's top layer; each is recorded as it arrives.
    ui = TestUI::install();
    rt::Stage::getInstance()->addEventListener(rt::Event::ADDED, [this](rt::Event& e) {
        auto* alert = dynamic_cast<game::components::Alert*>(e.target());
        // An alert reported again while it is still the last one gives no second line.
        if (!alert || lastAlert_.lock().get() == alert) return;
        // A weak reference, so the fixture does not keep a closed alert alive.
        lastAlert_ = alert->weak_from_this();
        std::string flags;
        for (const auto& f : alert->flags()) flags += (flags.empty() ? "" : ",") + u8(f);
        // The line holds message, flags joined by commas, whether a close handler is set, and
        // style, as in "alert.show:Sure?|A,B|true|null".
        record("alert.show:" + u8(alert->message()) + "|" + flags + "|" + (alert->closeHandler ? "true" : "false") + "|" +
               u8(alert->styleName()));
    });
    // The reward feedback's entries as they start (support/FeedbackLog.h).
    watchFeedback([this](const std::string& line) { record(line); });
}

void GameServerFixture::TearDown() {
    // Stopped before the base fixture is torn down.
    server.stop();
    ManualClockFixture::TearDown();
}

void GameServerFixture::installRecorders() {
    auto overlay = rt::make<RecordingOverlay>();
    overlay->sink = [this](const std::string& line) { record(line); };
    game::common::Common::request() = overlay;
    // A reply's own handling has run once the request monitor keeps its record.
    game::module::monitor::MonitorManager::getInstance()->monitorVO()->addEventListener(
        game::utils::bind::DataChangeEvent::CHANGE, [this](rt::Event& e) {
            auto* change = dynamic_cast<game::utils::bind::DataChangeEvent*>(&e);
            // The model reports changes of other values through the same event; a change of
            // another name, or one whose value is not a HashMap, ends as a null list and is
            // skipped.
            auto list = change && change->valueName == u"netHashMap" ? change->newValue.as<game::utils::HashMap>()
                                                                     : nullptr;
            if (!list || list->length() == 0) return;
            // Reads the last entry by index, so of three entries the one at index 2. An entry of
            // another type still gives a line, "reply:" without an action.
            auto monitor = list->getValueByIndex(list->length() - 1).as<game::vo::monitor::MonitorNetVO>();
            record("reply:" + (monitor ? u8(monitor->action) : std::string()));
        });
}

void GameServerFixture::setLocked(bool on) { game::model::MainModelLocator::getInstance()->main->lock = on; }

namespace {

std::string ownParameters(const RecordedRequest& request) {
    auto body = request.json().as<rt::DynObject>();
    if (!body) return "no body";
    // Drops these general parameters, so that {"passkey":"p","id":3} is compared as {"id":3}.
    for (const char16_t* k : {u"passkey", u"s_ver", u"system", u"os", u"fbl", u"deviceID", u"u_uid", u"mute"})
        body->remove(k);
    return rt::JSON::stringifyUtf8(rt::Value(body));
}

}  // namespace

std::string GameServerFixture::sentParameters() const {
    const auto requests = server.requests();
    return requests.empty() ? "no body" : ownParameters(requests.back());
}

std::string GameServerFixture::sentParameters(const std::string& action) const {
    const auto requests = server.requests();
    // Searches from the end, so the latest request to the action is the one described. The path
    // must match as a whole.
    for (auto r = requests.rbegin(); r != requests.rend(); ++r)
        if (r->path == "/" + action) return ownParameters(*r);
    return "no request to " + action;
}

std::vector<std::string> GameServerFixture::callsNamed(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.compare(0, name.size() + 1, name + ":") == 0) out.push_back(c);
    return out;
}

std::vector<std::string> GameServerFixture::logLines() const {
    std::vector<std::string> lines = logLines_;
    // Debug lines follow after the traced ones, so the result is not in order of time across the
    // two sources.
    if (game::utils::debug::Debug::exists())
        for (const rt::Value& line : game::utils::debug::Debug::debugData()->items()) lines.push_back(u8(rt::toString(line)));
    return lines;
}

void GameServerFixture::clearCalls() {
    calls_.clear();
    // The pageview list is kept elsewhere and not emptied here; its present length is remembered
    // as the starting point instead.
    pageviewsCleared_ = testsupport::pageviews().size();
}

std::vector<std::string> GameServerFixture::pageviews() const {
    std::vector<std::string> all = testsupport::pageviews();
    // With 3 pageviews at the last clearCalls and 5 now, the last 2 remain. The min keeps the
    // erase within a list that has since become shorter than the mark.
    all.erase(all.begin(), all.begin() + std::min(pageviewsCleared_, all.size()));
    return all;
}

bool GameServerFixture::waitForPageviews(std::size_t n, int limitMs) {
    // Counts from the last clearCalls, as pageviews does; n is a total, not a number of further
    // ones.
    return runUntil([&] { return pageviews().size() >= n; }, limitMs);
}

bool GameServerFixture::waitForCalls(const std::string& name, std::size_t n, int limitMs) {
    return runUntil([&] { return callsNamed(name).size() >= n; }, limitMs);
}

// Does nothing when the last alert is gone or no button has the label, so a test should check the
// click's effect.
void GameServerFixture::pressAlertButton(const std::string& label) {
    auto alert = std::dynamic_pointer_cast<game::components::Alert>(lastAlert_.lock());
    if (!alert) return;
    for (std::int32_t i = 0; i < alert->flagCont()->numChildren(); ++i) {
        auto button = alert->flagCont()->getChildAt(i);
        // Takes each child of the flag container to be a Button.
        if (rt::as<game::components::Button>(button)->label() != rt::String::fromUtf8(label)) continue;
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        button->dispatchEvent(click);
        // Leaves at once: only the first match is clicked, and the loop does not go on over
        // children the click may have changed.
        return;
    }
}

// Transfers that outlast runUntil's default limit fail the test without ending it, so the queued
// work below still runs.
void GameServerFixture::settle() {
    // Nothing is in flight once every transfer has ended; what their ends queued runs now.
    // A reply that was going to arrive has arrived, and one that never will (a cancelled
    // request) cannot.
    EXPECT_TRUE(runUntil([] { return rt::Http::activeTransfers() == 0; }));
    advance(0);
}

}  // namespace testsupport
