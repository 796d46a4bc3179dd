/*
 * SetUp fills the SDK settings with dummies, then hooks the log and the event dispatchers so that
 * what happens lands in the fixture's counters and vectors. The callbacks hold this fixture's
 * pointer, so TearDown has to unhook them before the fixture goes. A restart runs both around a
 * registry reset, because the listeners sit on objects fetched through getInstance.
 */
#include "support/sdk/BridgeFixture.h"

#include "app/SdkSettings.h"
#include "game/app/AppLoginManager.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/Capabilities.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace testsupport::sdk {

using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;

// Builds a value of the setting's length: for length 4, "1AAA" for upper hex, "1777" for digits
// and "1bbb" for the remaining forms. An unknown key gives an empty string.
rt::String BridgeFixture::dummy(const char16_t* key) {
    for (const auto& e : app::SdkSettings::entries()) {
        if (rt::String(e.key) != rt::String(key)) continue;
        // A loopback address keeps a request made with it on this machine.
        if (e.form == app::SdkSettings::Form::Url) return u"http://127.0.0.1:1";
        const char digit = e.form == app::SdkSettings::Form::UpperHex ? 'A' : e.form == app::SdkSettings::Form::Digits ? '7' : 'b';
        std::string s(e.length, digit);
        s[0] = '1';
        return rt::String::fromUtf8(s);
    }
    return u"";
}

void BridgeFixture::SetUp() {
    StorageFixture::SetUp();
    for (const auto& e : app::SdkSettings::entries()) app::SdkSettings::set(e.key, dummy(e.key));
    game::utils::Log::setTraceSink([this](const rt::String& line) { logs.push_back(line.toUtf8()); });
    platform("AND 4.4");
    const auto& appMain = MvcEventDispatcher::getInstance(u"AppMain");
    listeners_.add(*appMain, u"SDK_INIT_COMPLETE", [this](rt::Event&) { ++sdkInits; });
    listeners_.add(*appMain, u"AppDebug", [this](rt::Event& e) {
        // The cast needs events of this type to be MvcEvents, as post() makes them.
        debugs.push_back(rt::toString(static_cast<MvcEvent&>(e).data).toUtf8());
    });
    listeners_.add(*appMain, u"send_alert", [this](rt::Event& e) {
        const rt::Value& d = static_cast<MvcEvent&>(e).data;
        alerts.push_back(rt::toString(rt::getProperty(d, u"title")).toUtf8() + "|" +
                         rt::toString(rt::getProperty(d, u"message")).toUtf8() + "|" +
                         rt::toString(rt::getProperty(d, u"button1")).toUtf8());
    });
    listeners_.add(*appMain, u"INIT_LOAD_SHOW_OR_HIDE", [this](rt::Event& e) {
        showInits.push_back(rt::toBoolean(static_cast<MvcEvent&>(e).data));
    });
    listeners_.add(*MvcEventDispatcher::getInstance(u"main"), game::events::role::RoleGetInfoEvent::EVENT_ID,
                   [this](rt::Event&) { refreshes.push_back(now()); });
    listeners_.add(*game::app::AppLoginManager::getInstance(), game::app::AppLoginManager::LOGIN_COMPLETE,
                   [this](rt::Event&) { ++logins; });
}

// The listeners and the log sink capture this, so both go before the base fixture is torn down.
void BridgeFixture::TearDown() {
    listeners_.clear();
    game::utils::Log::setTraceSink(nullptr);
    ManualClockFixture::TearDown();
}

// Listeners are detached before the reset drops the registry. The records are cleared before
// SetUp, so log lines written during SetUp belong to the new run. The version is applied last
// because SetUp selects "AND 4.4".
void BridgeFixture::restart(const char* version) {
    TearDown();
    rt::Singletons::reset();
    sdkInits = logins = 0;
    debugs.clear();
    alerts.clear();
    refreshes.clear();
    showInits.clear();
    logs.clear();
    SetUp();
    platform(version);
}

void BridgeFixture::platform(const char* version) { rt::Capabilities::setVersion(rt::String::fromUtf8(version)); }

void BridgeFixture::post(const char16_t* channel, const char16_t* type, const rt::Value& data) {
    MvcEventDispatcher::dispatchEvent(channel, rt::make<MvcEvent>(type, data));
}

// Matches a part of a line, with case; an empty text matches as soon as one line exists.
bool BridgeFixture::logged(const std::string& text) const {
    for (const std::string& l : logs)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport::sdk
