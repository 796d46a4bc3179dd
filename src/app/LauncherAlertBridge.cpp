/*
 * Listens to three AppManager events and answers each from the dynamic object the event carries.
 * dataOf unpacks that object, and textOf and callbackOf then read single fields from it. Alerts go
 * to one panel that is kept and reused, while notifications and install requests end in the log.
 */
#include "app/LauncherAlertBridge.h"

#include "game/app/AppLauncherAlert.h"
#include "game/common/AppManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace app {

using game::mvc::control::MvcEvent;
using game::utils::Log;

RT_DEFINE_CLASS(LauncherAlertBridge, "app.LauncherAlertBridge") {}

namespace {

// Gives null for an event of another class or for data that is not a dynamic object. Callers must
// test for that, because textOf and callbackOf dereference the result unchecked.
rt::Ref<rt::DynObject> dataOf(rt::Event& e) {
    auto* event = dynamic_cast<MvcEvent*>(&e);
    return event ? event->data.as<rt::DynObject>() : nullptr;
}

rt::String textOf(const rt::Ref<rt::DynObject>& data, const char16_t* name) {
    const rt::Value v = data->get(name);
    // A null text (no such button) reads as null, not as the text "null".
    if (v.isNullish() || (v.isString() && v.asString().isNull())) return rt::String();
    return rt::toString(v);
}

std::function<void()> callbackOf(const rt::Ref<rt::DynObject>& data, const char16_t* name) {
    auto fn = data->get(name).as<rt::Function>();
    // A callable that does nothing, rather than an empty std::function, which would throw when
    // called.
    if (!fn) return [] {};
    // Captures the function itself, so changing the request object later does not change what the
    // button runs.
    return [fn] { fn->call(); };
}

}  // namespace

LauncherAlertBridge::LauncherAlertBridge(Token) {
    auto app = game::common::AppManager::getInstance();
    app->addSendAlertEvent(listeners_, [this](rt::Event& e) { sendAlert(e); });
    app->addSendNotificationEvent(listeners_, [this](rt::Event& e) { sendNotification(e); });
    app->addInstallApkEvent(listeners_, [this](rt::Event& e) { installApk(e); });
}

LauncherAlertBridge::~LauncherAlertBridge() {
    // Disconnected before the panel closes, so no further alert can come in and show it again.
    listeners_.clear();
    if (_alert) _alert->close();
}

void LauncherAlertBridge::sendAlert(rt::Event& e) {
    auto data = dataOf(e);
    if (!data) {
        Log::print(u"LauncherAlertBridge", u"send_alert without data: dropped");
        return;
    }
    // Made on the first alert; later alerts call show on the same panel, so alert() keeps
    // returning the same object.
    if (!_alert) _alert = rt::make<game::app::AppLauncherAlert>();
    _alert->show(textOf(data, u"title"), textOf(data, u"message"),
                 {textOf(data, u"button1"), callbackOf(data, u"callback1")},
                 {textOf(data, u"button2"), callbackOf(data, u"callback2")});
}

void LauncherAlertBridge::sendNotification(rt::Event& e) {
    auto data = dataOf(e);
    if (!data) return Log::print(u"LauncherAlertBridge", u"send_notification without data");
    Log::print(u"LauncherAlertBridge", u"send_notification", textOf(data, u"tickerText"), textOf(data, u"title"),
               textOf(data, u"body"));
}

void LauncherAlertBridge::installApk(rt::Event& e) {
    auto data = dataOf(e);
    const rt::String url = data ? textOf(data, u"url") : rt::String();
    // Each request adds one entry, with a null text when the data or its url is missing.
    refused_.push_back(url);
    Log::print(u"LauncherAlertBridge", u"install_apk refused: a downloaded package is not installed", Log::excerpt(url));
}

}  // namespace app
