#pragma once
// The script side of the Mobage SDK (see NativeExtensions.h), in its own namespace so that its
// Service does not meet the game's request class. The SDK's classes (Mobage, RemoteNotification,
// Service, AlertDialog, Inventory, Auth, Debit with BillingItem) are static façades of one
// extension context (Mobage's, made on first use); each operation is one call of
// "<Class>.<operation>".
//
// The SDK's callbacks come back as status events: a function handed to an operation is answered
// by the status of the operation's name with {"callback": "success" | "error" | "cancel" |
// "click" | "dismiss", "value": ...}; the listener's reports (PlatformListener) by the status
// of the listener operation's name ("onLoginComplete" {"userId"}, "onLoginError" {"code",
// "description"}, "handleReceive" {"message"}, "onSplashComplete", ...).
#include <functional>
#include <memory>
#include <vector>

#include "app/ane/NativeExtensions.h"
#include "app/ane/mobage/ErrorCode.h"
#include "app/ane/mobage/PlatformListener.h"
#include "rt/Singleton.h"

namespace app::ane::mobage {

enum class Region { JP, US };
enum class ServerMode { PRODUCTION, SANDBOX, UNKNOWN };

class Mobage : public NativeExtension, public rt::Singleton<Mobage> {
    RT_CLASS(Mobage, NativeExtension)
public:
    using Fn = std::function<void()>;

    static bool isSupported();
    // Opens the extension's context; the "not supported" Error without it.
    explicit Mobage(Token);

    static void initialize(Region region, ServerMode mode, const rt::String& consumerKey,
                           const rt::String& consumerSecret, const rt::String& applicationId);
    static rt::String getSdkVersion();
    static void registerTick();
    // The listener's reports reach it while owner lives.
    static void addPlatformListener(const std::shared_ptr<rt::Object>& owner, PlatformListener* listener);
    static void addDashboardObserver();
    static void checkLoginStatus();
    static void showLoginDialog();
    static void hideSplashScreen();
    static void showLogoutDialog(Fn success, Fn cancel);

    // For the SDK's classes: one call "<Class>.<operation>"; with callbacks, the answer's
    // "callback" picks the function ("click" and "dismiss" count as success).
    struct Callbacks {
        std::function<void(const rt::Value& value)> success, error, cancel;
    };
    rt::Value sdk(const rt::String& name, const std::vector<rt::Value>& args = {});
    void sdk(const rt::String& name, const std::vector<rt::Value>& args, Callbacks callbacks);
    // A callback that takes no value (empty for an empty fn), and one that takes an ErrorCode.
    static std::function<void(const rt::Value&)> ignoring(Fn fn);
    static std::function<void(const rt::Value&)> asError(std::function<void(const ErrorCode&)> fn);
};

}  // namespace app::ane::mobage
