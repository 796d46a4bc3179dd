#include "support/GameServerFixture.h"

#include <cstdio>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IConfig.h"
#include "game/events/core/CloseEvent.h"
#include "game/net/NetNeighbours.h"
#include "game/utils/Log.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/JSON.h"
#include "rt/XML.h"

namespace testsupport {

namespace {

std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

class FakeConfig : public game::common::interfaces::IConfig {
public:
    explicit FakeConfig(const std::map<std::string, std::string>* table) : table_(table) {}
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
    rt::String getLanguage(const rt::String& id) override {
        auto it = table_->find(id.toUtf8());
        return rt::String::fromUtf8(it != table_->end() ? it->second : "[" + id.toUtf8() + "]");
    }
    void initResConfig() override {}
    rt::Value getStyle(const rt::String&) override { return rt::Value(); }

private:
    const std::map<std::string, std::string>* table_;
};

}  // namespace

GameReply::GameReply() : obj_(rt::make<rt::DynObject>()) {}

GameReply& GameReply::raw(const std::string& key, const std::string& jsonValue) {
    obj_->set(rt::String::fromUtf8(key), rt::JSON::parse(std::string_view(jsonValue)));
    return *this;
}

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
    language["010505"] = "net fail {0}";
    language["010301"] = "OK";
    language["010302"] = "Cancel";
    language["190546"] = " take anyway?";
    game::utils::Log::setTraceSink([this](const rt::String& line) { logLines_.push_back(u8(line)); });
    installNeighbours();
}

void GameServerFixture::TearDown() {
    server.stop();
    ManualClockFixture::TearDown();
}

void GameServerFixture::installNeighbours() {
    auto& n = game::net::NetNeighbours::get();
    using Monitor = game::net::NetNeighbours::Monitor;
    n.model.isLocked = [this] { return locked; };
    n.clock.serverTime = [this] { return serverTimeNow; };
    n.clock.gap = [this] { return gapNow; };
    n.clock.fixTime = [this](double t, const rt::Ref<rt::Date>& d) {
        record("fixTime:" + GameReply::num(t) + "|" + (d ? "date" : "null"));
    };
    n.overlay.exists = [this] { return overlayExists; };
    n.overlay.show = [this](const rt::String& a) { record("overlay.show:" + u8(a)); };
    n.overlay.hide = [this](const rt::String& a) { record("overlay.hide:" + u8(a)); };
    n.requestPoints.setPointByAction = [this](const rt::String& a) { record("setPointByAction:" + u8(a)); };
    n.feedback.addSingleData = [this](const rt::Value& v, const rt::String& a) {
        record("addSingleData:" + u8(rt::toString(v)) + "|" + u8(a));
    };
    n.feedback.addResultData = [this](const rt::Value& v, const rt::String& a) {
        record("addResultData:" + rt::JSON::stringifyUtf8(v) + "|" + u8(a));
    };
    n.analytics.sendTimeOut = [this](const Monitor& m) { record("sendTimeOut:" + u8(m->action)); };
    n.analytics.sendJsonError = [this](const Monitor& m) { record("sendJsonError:" + u8(m->action)); };
    n.analytics.sendNetError = [this](const rt::String& a, const rt::String& t) {
        record("sendNetError:" + u8(a) + "|" + u8(t));
    };
    n.debug.clear = [this] { record("debug.clear:"); };
    n.debug.trace = [this](const rt::String& line) {
        logLines_.push_back(u8(line));
        record("debug.trace:" + u8(line));
    };
    n.alert.show = [this](const rt::String& text, const std::vector<rt::String>& flags,
                          game::net::NetNeighbours::Alerts::CloseHandler handler, const rt::String& style) {
        std::string f;
        for (const auto& s : flags) f += (f.empty() ? "" : ",") + u8(s);
        record("alert:" + u8(text) + "|" + f + "|" + u8(style) + (handler ? "|handler" : ""));
        lastAlertHandler = std::move(handler);
    };
    n.panels.showVipPanel = [this] { record("showVipPanel:"); };
    n.panels.showDockSupplyPanel = [this] { record("showDockSupplyPanel:"); };
    n.panels.showSupplementCoinsPanel = [this] { record("showSupplementCoinsPanel:"); };
    n.panels.closeQuickAttackPanel = [this] { record("closeQuickAttackPanel:"); };
    n.panels.showInn = [this](const rt::String& p) { record("showInn:" + u8(p)); };
    n.panels.enoughDo = [this](const rt::String& t) { record("enoughDo:" + u8(t)); };
    n.panels.quitGame = [this] { record("quitGame:"); };
    n.hud.refreshActivityIcons = [this] { record("refreshActivityIcons:"); };
    n.hud.refreshGiftButton = [this] { record("refreshGiftButton:"); };
    n.world.closeWorldGameByCategory = [this](const rt::String& c) { record("closeWorldGame:" + u8(c)); };
    n.qq.relogin = [this] { record("qq.relogin:"); };
    n.qq.qqBuyJsFun = [this](const rt::String& p, double id, const Monitor& m, const game::net::ResultFun&) {
        record("qq.buy:" + u8(p) + "|" + GameReply::num(id) + "|" + u8(m->action));
    };
    n.qq.parseResponse = [this](const rt::Ref<rt::DynObject>&, const rt::String& a, std::uint32_t id) {
        record("qq.parseResponse:" + u8(a) + "|" + std::to_string(id));
    };
    n.qq.setCompass = [this](std::uint32_t app, std::uint32_t domain, const rt::String& open, const rt::String& src) {
        record("qq.compass:" + std::to_string(app) + "|" + std::to_string(domain) + "|" + u8(open) + "|" + u8(src));
    };
}

std::vector<std::string> GameServerFixture::callsNamed(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.compare(0, name.size() + 1, name + ":") == 0) out.push_back(c);
    return out;
}

bool GameServerFixture::waitForCalls(const std::string& name, std::size_t n, int limitMs) {
    return runUntil([&] { return callsNamed(name).size() >= n; }, limitMs);
}

void GameServerFixture::pressAlertButton(const std::string& label) {
    auto handler = lastAlertHandler;
    if (!handler) return;
    game::events::core::CloseEvent e(game::events::core::CloseEvent::CLOSE, rt::String::fromUtf8(label));
    handler(e);
}

void GameServerFixture::settle(int ms) {
    runUntil([] { return false; }, ms);
}

}  // namespace testsupport
