#pragma once
// The script side of the Mobage SDK (see NativeExtensions.h), in its own namespace so that its
// Service does not meet the game's request class. The SDK's classes are static façades of one
// extension context (Mobage, made on first use); each is one call of "<Class>.<operation>".
//
// The SDK's callbacks come back as status events: a function handed to an operation is answered
// by the status of the operation's name with {"callback": "success" | "error" | "cancel" |
// "click" | "dismiss", "value": ...}; the listener's reports (PlatformListener) by the status
// of the listener operation's name ("onLoginComplete" {"userId"}, "onLoginError" {"code",
// "description"}, "handleReceive" {"message"}, "onSplashComplete", ...).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/ane/NativeExtensions.h"
#include "rt/Singleton.h"

namespace app::ane::mobage {

enum class Region { JP, US };
enum class ServerMode { PRODUCTION, SANDBOX, UNKNOWN };

// An error of the SDK.
struct ErrorCode {
    int code = 0;
    rt::String description;
    static ErrorCode of(const rt::Value& v);
    // "ErrorCode <code>: <description>"
    rt::String toString() const;
};

// A remote notification.
struct RemoteNotificationPayload {
    rt::String message;
};

// What the SDK reports to the game.
class PlatformListener {
public:
    virtual ~PlatformListener() = default;
    virtual void onLoginComplete(const rt::String& userId) = 0;
    virtual void onLoginCancel() = 0;
    virtual void onLoginError(const ErrorCode& error) = 0;
    virtual void onLoginRequired() = 0;
    virtual void onSplashComplete() = 0;
    virtual void handleReceive(const RemoteNotificationPayload& payload) = 0;
    virtual void handleReceive_iOS(const RemoteNotificationPayload& payload) = 0;
    virtual void DashboardLanched() = 0;
    virtual void DashboardDismiss() = 0;
};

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
};

class RemoteNotification {
public:
    static void setListener();
};

class Service {
public:
    static void showCommunityUI(Mobage::Fn dismiss);
};

class AlertDialog {
public:
    // options: title and message; click (may be empty) runs when the player closes it.
    static void show(const rt::String& title, const rt::String& message, Mobage::Fn click);
};

class Inventory {
public:
    static void getItem(const rt::String& itemId, std::function<void(const rt::Value& itemData)> success,
                        std::function<void(const ErrorCode&)> error);
};

class Auth {
public:
    static void authorizeToken(const rt::String& token, std::function<void(const rt::String& verifier)> success,
                               std::function<void(const ErrorCode&)> error);
};

class BillingItem {
public:
    BillingItem(const rt::Value& item, std::uint32_t quantity) : item(item), quantity(quantity) {}
    rt::Value item;
    std::uint32_t quantity;
};

struct Transaction {
    rt::String id;
    rt::Value items;
};

class Debit {
public:
    static void createTransaction(const std::vector<BillingItem>& items, const rt::String& comment,
                                  std::function<void(const Transaction&)> success, Mobage::Fn cancel,
                                  std::function<void(const ErrorCode&)> error);
};

}  // namespace app::ane::mobage
