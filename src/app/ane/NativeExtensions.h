#pragma once
// The native extensions the bridge base (app::AneManager) calls, each reached through one thin
// class of this folder that makes rt::ExtensionContext calls under its extension id below:
//
//   UMengExtension   Umeng analytics: init(pageName, appKey, channelId, ...)
//   Analytics        the analytics extension: getTracker(id) -> Tracker, buildView(screen).track()
//   NativeAlert      the device's alert: showAlert(title, message, button1, callback1, button2, callback2)
//   DeviceToolkit    the device toolkit's package installer: installAPK(path)
//
// and the channels' SDKs, each behind its channel bridge (src/app):
//
//   FacebookExtension          the Facebook login (FacebookManager, FacebookManagerNew)
//   mobage::Mobage             the Mobage SDK and its classes (AneManagerMobage)
//   NdCommplatform             the 91 platform SDK (AneManager91)
//   Qh360Extension             the 360 platform SDK (AneManager360)
//   com.zanver.ane.ios::ZanverExtension, com.zanver.ane.android::ZanverExtension and the
//   carrier billing (com.zanver.ane.mm) are the publisher's own script sides, under their ids.
//
// Two kinds of answers arrive as the context's StatusEvents, on a later turn:
//   - status SDKs (91, 360): the code names what is reported, the level its value as text;
//     the component dispatches each status event again from itself, so users listen on it;
//   - callback SDKs (Facebook, Mobage): a call returns at once; its answer is a status event
//     whose code is the function's name and whose level is the JSON payload. callAsync keeps
//     the caller's answer function (first in, first out per name) and runs it with the parsed
//     payload; onStatusCode handlers take the reports nobody asked for (the SDK's listener).
//
// A component is there when the platform registers a stand-in for its id
// (ExtensionContext::registerStandIn; tests register scripted ones). Without one it is "not
// supported": isSupported() is false, getInstance() fails with the Error
// "<id> is not supported on this platform." and no call is made.
//
// Each component is a singleton on NativeExtension, which holds its context.
#include <deque>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace app::ane {

namespace ExtensionIds {
inline constexpr const char16_t* UMENG = u"app.ane.UMengExtension";
inline constexpr const char16_t* ANALYTICS = u"app.ane.Analytics";
inline constexpr const char16_t* NATIVE_ALERT = u"app.ane.NativeAlert";
inline constexpr const char16_t* DEVICE_TOOLKIT = u"app.ane.DeviceToolkit";
inline constexpr const char16_t* FACEBOOK = u"app.ane.FacebookExtension";
inline constexpr const char16_t* MOBAGE = u"app.ane.mobage.Mobage";
inline constexpr const char16_t* ND91 = u"app.ane.NdCommplatform";
inline constexpr const char16_t* QH360 = u"app.ane.Qh360Extension";
}  // namespace ExtensionIds

// Whether a stand-in is registered for the id.
bool isSupported(const char16_t* extensionId);
// A new context of the extension (empty context type); the "not supported" Error without one.
rt::Ref<rt::ExtensionContext> openContext(const char16_t* extensionId);

// The base of the components: the context of one extension, opened at construction (the "not
// supported" Error without it) and kept as long as the component.
class NativeExtension : public rt::EventDispatcher {
    RT_CLASS(NativeExtension, rt::EventDispatcher)
public:
    using Answer = std::function<void(const rt::Value& payload)>;

    const rt::Ref<rt::ExtensionContext>& context() const { return context_; }
    // A status level as JSON; the text itself when it is not JSON, null for an empty level.
    static rt::Value payloadOf(const rt::String& level);

protected:
    explicit NativeExtension(const char16_t* extensionId);
    // One call of the extension's function.
    rt::Value call(const rt::String& functionName, const std::vector<rt::Value>& args);
    template <class... A>
        requires(sizeof...(A) > 0 && (std::is_constructible_v<rt::Value, A> && ...))
    rt::Value call(const rt::String& functionName, A&&... args) {
        return call(functionName, std::vector<rt::Value>{rt::Value(std::forward<A>(args))...});
    }
    // A call whose answer comes as the status event of the same name: answer gets its level
    // parsed as JSON (a level that is not JSON: the text itself).
    void callAsync(const rt::String& functionName, const std::vector<rt::Value>& args, Answer answer);
    // The handler of reports of that code that answer no call.
    void onStatusCode(const rt::String& code, Answer handler);

private:
    void onStatus(rt::Event& e);

    rt::Ref<rt::ExtensionContext> context_;
    std::map<rt::String, std::deque<Answer>> pending_;
    std::map<rt::String, Answer> handlers_;
    rt::Connections listeners_;
};

}  // namespace app::ane
