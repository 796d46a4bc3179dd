#include "app/AneManagerMobage.h"

#include <exception>

#include "app/SdkSettings.h"
#include "app/ane/mobage/AlertDialog.h"
#include "app/ane/mobage/Auth.h"
#include "app/ane/mobage/Debit.h"
#include "app/ane/mobage/Inventory.h"
#include "app/ane/mobage/RemoteNotification.h"
#include "app/ane/mobage/Service.h"
#include "com/norrik/utils/MyObjectUtils.h"
#include "game/common/AppConfig.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/ErrorEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/URLVariables.h"
#include "rt/Weakly.h"

namespace app {

using game::common::AppConfig;
using game::mvc::control::MvcEvent;
using game::utils::Log;
namespace mb = ane::mobage;

RT_DEFINE_CLASS(AneManagerMobage, "app.AneManagerMobage") {}

namespace {
struct Mode {
    mb::ServerMode mode = mb::ServerMode::PRODUCTION;
};
rt::String enc(const rt::String& v) { return rt::URLVariables::encodeComponent(v); }
}  // namespace

mb::ServerMode& AneManagerMobage::SERVER_MODE() {
    return rt::Singletons::instance<Mode>([] { return rt::make<Mode>(); })->mode;
}

rt::String AneManagerMobage::APPLICATION_ID() { return SdkSettings::get(u"MOBAGE_APPLICATION_ID"); }
rt::String AneManagerMobage::ANDROID_CONSUMER_KEY() { return u"sdk_app_id:" + APPLICATION_ID(); }
rt::String AneManagerMobage::ANDROID_CONSUMER_SECRET() { return SdkSettings::get(u"MOBAGE_CONSUMER_SECRET"); }
rt::String AneManagerMobage::GAME_SERVER_ROOT() { return SdkSettings::get(u"MOBAGE_GAME_SERVER_ROOT"); }
rt::String AneManagerMobage::GAME_SERVER_ROOT_TEST() { return SdkSettings::get(u"MOBAGE_GAME_SERVER_ROOT_TEST"); }

AneManagerMobage::AneManagerMobage(Token) : ChannelBridge(u"mobage") { init(); }

AneManagerMobage::~AneManagerMobage() {
    if (loader_) {
        try {
            loader_->close();
        } catch (const std::exception&) {
        }
    }
}

void AneManagerMobage::init() {
    listen(u"AppMain", u"mobageLogin", &AneManagerMobage::onMobageLogin);
    listen(u"AppMain", u"mobageAppClickBBS", &AneManagerMobage::onAppClickBBS);
    listen(u"AppMain", u"mobageAppLogout", &AneManagerMobage::onAppLogoutMobage);
    listen(u"AppMain", u"mobagePay", &AneManagerMobage::onPay);
}

void AneManagerMobage::initSDK() {
    if (SERVER_MODE() == mb::ServerMode::SANDBOX) game::vo::ServerSimpleVO::IS_JP_SENDBOX() = true;
    if (AppConfig::system() == rt::String(AppConfig::IOS)) return sdkMissing(u"the other platform");
    if (!mb::Mobage::isSupported()) return sdkMissing(u"no Mobage extension on this device");
    mb::Mobage::initialize(REGION, SERVER_MODE(), ANDROID_CONSUMER_KEY(), ANDROID_CONSUMER_SECRET(), APPLICATION_ID());
    Log::print(this, u"MobageSDK version :", mb::Mobage::getSdkVersion());
    Log::print(this, u"initMobage");
    mb::Mobage::registerTick();
    mb::RemoteNotification::setListener();
    mb::Mobage::addPlatformListener(shared_from_this(), this);
    mb::Mobage::addDashboardObserver();
    initSDKComplete();
}

// ---- login -------------------------------------------------------------------------------

void AneManagerMobage::onMobageLogin(rt::Event&) {
    if (unavailable()) return;
    mb::Mobage::checkLoginStatus();
    Log::print(this, u"mobageLogin...");
}

void AneManagerMobage::onSplashComplete() {
    Log::print(this, u"Splash completed");
    mb::Mobage::hideSplashScreen();
    _splashCompleted = true;
    checkOnComplete();
}

void AneManagerMobage::onLoginComplete(const rt::String& userId) {
    Log::print(this, u"Login completed: " + userId);
    AppConfig::mobageUID() = userId;
    _loginCompleted = true;
    checkOnComplete();
}

void AneManagerMobage::onLoginRequired() {
    Log::print(this, u"Login required");
    mb::Mobage::showLoginDialog();
}

void AneManagerMobage::onLoginCancel() {
    Log::print(this, u"Login canceled");
    mb::Mobage::showLoginDialog();
}

void AneManagerMobage::onLoginError(const mb::ErrorCode& error) {
    Log::print(this, u"onLoginError:", error.code, error.description);
    mb::AlertDialog::show(u"onLoginError", rt::numberToString(error.code) + u"_" + error.description, {});
}

void AneManagerMobage::checkOnComplete() {
    Log::print(this, u"checkOnComplete");
    if (_loginCompleted && _splashCompleted) loginComplete();
}

// ---- community, logout, notifications ------------------------------------------------------

void AneManagerMobage::onAppClickBBS(rt::Event&) {
    if (unavailable()) return;
    mb::Service::showCommunityUI([] { Log::print(u"onAppClickBBS", u"showCommunityUI dismissed"); });
}

void AneManagerMobage::onAppLogoutMobage(rt::Event& e) {
    if (unavailable()) return;
    keepCloseFun(e);
    mb::Mobage::showLogoutDialog(rt::weakly(this, [this] {
                                     Log::print(this, u"logout succeeded");
                                     logoutComplete();
                                 }),
                                 [] { Log::trace(u"logout canceled"); });
}

void AneManagerMobage::handleReceive(const mb::RemoteNotificationPayload& payload) {
    Log::print(this, u"Recieved Notification :" + payload.message);
    mb::AlertDialog::show(u"Recieved message", payload.message, {});
}

void AneManagerMobage::handleReceive_iOS(const mb::RemoteNotificationPayload& payload) { handleReceive(payload); }

void AneManagerMobage::DashboardLanched() { Log::print(u"Dashboard has launched"); }
void AneManagerMobage::DashboardDismiss() { Log::print(u"Dashboard is dissmiss"); }

// ---- purchase ------------------------------------------------------------------------------

void AneManagerMobage::onPay(rt::Event& e) {
    if (unavailable()) return;
    const rt::Value& data = static_cast<MvcEvent&>(e).data;
    const rt::String userNick = rt::toString(rt::getProperty(data, u"userNick"));
    const rt::String userID = rt::toString(rt::getProperty(data, u"userID"));
    const std::uint32_t amount = rt::toUint32(rt::getProperty(data, u"needPayCoins"));
    const rt::String description = rt::toString(rt::getProperty(data, u"payDescription"));
    if (paying_) {
        Log::print(this, u"a purchase is under way: refused");
        mb::AlertDialog::show(u"Error", u"A purchase is under way. Please wait until it ends.", {});
        return;
    }
    pay(amount, description);
    Log::print(this, u"代币充值_", u"usernick:", userNick, u"userID", userID, u"needPayCoins:", amount, u"payDescription:",
               description);
}

void AneManagerMobage::endPurchase() {
    paying_ = false;
    retryClose_ = false;
}

void AneManagerMobage::pay(std::uint32_t amount, const rt::String& sid) {
    paying_ = true;
    retryClose_ = false;
    _amount = amount;
    _sid = sid;
    _serverUrl = SERVER_MODE() == mb::ServerMode::SANDBOX ? GAME_SERVER_ROOT_TEST() : GAME_SERVER_ROOT();
    if (!item_.isNullish()) return getTempToken(false);
    AppConfig::showInit(true);
    mb::Inventory::getItem(
        BANK_ITEM_ID, rt::weakly(this, [this](const rt::Value& itemData) {
            item_ = itemData;
            Log::print(this, com::norrik::utils::MyObjectUtils::getObjectString(itemData, 1));
            getTempToken(false);
        }),
        rt::weakly(this, [this](const mb::ErrorCode& error) {
            AppConfig::showInit(false);
            mb::AlertDialog::show(u"Failed", error.toString(), {});
            endPurchase();
        }));
}

void AneManagerMobage::getTempToken(bool refreshSSID) {
    AppConfig::showInit(true);
    if (_ssid.isEmpty() || refreshSSID) return get(_serverUrl + TEMPORARY_TOKEN, &AneManagerMobage::getTempTokenComplete);
    createTransaction();
}

void AneManagerMobage::getTempTokenComplete(const rt::String& token) {
    Log::print(this, u"TempToken");
    mb::Auth::authorizeToken(
        token, rt::weakly(this, [this, token](const rt::String& verifier) {
            Log::print(this, u"oauthverifier complete:");
            getSSID(token, verifier);
        }),
        rt::weakly(this, [this](const mb::ErrorCode&) {
            AppConfig::showInit(false);
            mb::AlertDialog::show(u"Failed", u"authorizeToken error!", {});
            endPurchase();
        }));
}

void AneManagerMobage::getSSID(const rt::String& tempToken, const rt::String& oauthverifier) {
    Log::print(this, u"getSSID");
    get(_serverUrl + GET_SESSIONID + u"?temptoken=" + enc(tempToken) + u"&oauthverifier=" + enc(oauthverifier),
        &AneManagerMobage::getSSIDComplete);
}

void AneManagerMobage::getSSIDComplete(const rt::String& ssid) {
    _ssid = ssid;
    Log::print(this, u"SSID");
    if (retryClose_) {
        // The expired session's transaction is closed again, never debited anew.
        retryClose_ = false;
        return finishTransaction(transactionId_, _ssid);
    }
    createTransaction();
}

void AneManagerMobage::createTransaction() {
    AppConfig::showInit(false);
    mb::Debit::createTransaction(
        {mb::BillingItem(item_, _amount)}, u"this is a comment", rt::weakly(this, [this](const mb::Debit::Transaction& transaction) {
            Log::print(this, u"transation created" + rt::JSON::stringify(transaction.items));
            transactionId_ = transaction.id;
            finishTransaction(transactionId_, _ssid);
        }),
        rt::weakly(this, [this] {
            Log::print(this, u"transaction canceled");
            endPurchase();
        }),
        rt::weakly(this, [this](const mb::ErrorCode& error) {
            Log::print(this, u"transaction error", error.toString());
            mb::AlertDialog::show(u"Transaction error", error.toString(), {});
            endPurchase();
        }));
}

void AneManagerMobage::finishTransaction(const rt::String& transactionId, const rt::String& ssid) {
    Log::print(this, u"transactionId:", transactionId);
    const rt::String sid = SERVER_MODE() == mb::ServerMode::SANDBOX ? rt::String(u"0") : _sid;
    get(_serverUrl + PAY_URL + u"?transid=" + enc(transactionId) + u"&sessionid=" + enc(ssid) + u"&sid=" + enc(sid),
        &AneManagerMobage::finishTransactionComplete);
}

void AneManagerMobage::finishTransactionComplete(const rt::String& reply) {
    Log::print(this, u"finishTransactionComplete", reply);
    AppConfig::showInit(false);
    if (reply == u"OK") {
        Log::print(this, u"兑换成功");
        mb::AlertDialog::show(u"交換成功", u"ネットワークの状況によって遅延することがありますので、予めご承知ください。",
                              rt::weakly(this, [this] {
                                  endPurchase();
                                  payComplete();
                              }));
    } else if (reply == u"1001") {
        Log::print(this, u"ssid过期");
        mb::AlertDialog::show(u"Error", u"取引ssidが時限を超えました。「確認」をクリックして改めてお試しください。",
                              rt::weakly(this, [this] {
                                  retryClose_ = true;
                                  getTempToken(true);
                              }));
    } else {
        mb::AlertDialog::show(u"Error", reply, {});
        endPurchase();
    }
}

void AneManagerMobage::get(const rt::String& url, void (AneManagerMobage::*reply)(const rt::String&)) {
    if (loader_) {
        try {
            loader_->close();
        } catch (const std::exception&) {
        }
    }
    loader_ = rt::make<rt::URLLoader>();
    loader_->dataFormat = u"text";
    std::weak_ptr<rt::URLLoader> current = loader_.shared();
    auto mine = [this, current] { return loader_ && loader_.shared() == current.lock(); };
    loader_->addEventListener(rt::Event::COMPLETE, rt::weakly(this, [this, mine, reply](rt::Event&) {
                                  if (!mine()) return;
                                  const rt::String text = rt::toString(loader_->data);
                                  (this->*reply)(text);
                              }));
    auto failed = rt::weakly(this, [this, mine, url](rt::Event& e) {
        if (mine()) onError(e, url);
    });
    loader_->addEventListener(rt::IOErrorEvent::IO_ERROR, failed);
    loader_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, failed);
    loader_->load(rt::make<rt::URLRequest>(url));
}

void AneManagerMobage::onError(rt::Event& e, const rt::String& url) {
    AppConfig::showInit(false);
    // The address's query (the session id among its values) stays out of the text.
    const int q = url.indexOf(u"?");
    rt::String text = e.toString();
    if (q >= 0) text = text.replaceAll(url, url.substring(0, q));
    mb::AlertDialog::show(u"Error", text, {});
    Log::print(this, u"Error:" + text);
    endPurchase();
}

}  // namespace app
