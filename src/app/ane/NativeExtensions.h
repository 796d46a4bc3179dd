#pragma once
// The native extensions the bridge base (app::AneManager) calls, each reached through one thin
// class of this folder that makes rt::ExtensionContext calls under its extension id below:
//
//   UMengExtension   Umeng analytics: init(pageName, appKey, channelId, ...)
//   Analytics        the analytics extension: getTracker(id) -> Tracker, buildView(screen).track()
//   NativeAlert      the device's alert: showAlert(title, message, button1, callback1, button2, callback2)
//   DeviceToolkit    the device toolkit's package installer: installAPK(path)
//
// A component is there when the platform registers a stand-in for its id
// (ExtensionContext::registerStandIn; tests register scripted ones). Without one it is "not
// supported": isSupported() is false, getInstance() fails with the Error
// "<id> is not supported on this platform." and no call is made.
//
// Each component is a singleton on NativeExtension, which holds its context.
#include <type_traits>
#include <utility>
#include <vector>

#include "rt/Reflection.h"

namespace rt {
class ExtensionContext;
}

namespace app::ane {

namespace ExtensionIds {
inline constexpr const char16_t* UMENG = u"app.ane.UMengExtension";
inline constexpr const char16_t* ANALYTICS = u"app.ane.Analytics";
inline constexpr const char16_t* NATIVE_ALERT = u"app.ane.NativeAlert";
inline constexpr const char16_t* DEVICE_TOOLKIT = u"app.ane.DeviceToolkit";
}  // namespace ExtensionIds

// Whether a stand-in is registered for the id.
bool isSupported(const char16_t* extensionId);
// A new context of the extension (empty context type); the "not supported" Error without one.
rt::Ref<rt::ExtensionContext> openContext(const char16_t* extensionId);

// The base of the components: the context of one extension, opened at construction (the "not
// supported" Error without it) and kept as long as the component.
class NativeExtension : public rt::Object {
    RT_CLASS(NativeExtension, rt::Object)
public:
    ~NativeExtension() override;
    const rt::Ref<rt::ExtensionContext>& context() const { return context_; }

protected:
    explicit NativeExtension(const char16_t* extensionId);
    // One call of the extension's function.
    rt::Value call(const rt::String& functionName, const std::vector<rt::Value>& args);
    template <class... A>
        requires(sizeof...(A) > 0 && (std::is_constructible_v<rt::Value, A> && ...))
    rt::Value call(const rt::String& functionName, A&&... args) {
        return call(functionName, std::vector<rt::Value>{rt::Value(std::forward<A>(args))...});
    }

private:
    rt::Ref<rt::ExtensionContext> context_;
};

}  // namespace app::ane
