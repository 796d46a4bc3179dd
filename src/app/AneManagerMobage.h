#pragma once
// The Mobage bridge (channel "mobage"): the SDK's start, login (splash and login in either
// order give one login_complete), community screen, logout dialog, notifications, and the
// purchase through the platform's bank closed by the publisher's payment web service.
//
// Purchase ("mobagePay"): the bank item (fetched once per run), a temporary token and a
// session id (when none is kept), the SDK's debit transaction, then closetrans.ashx with
// transid, sessionid and sid (every query value percent-encoded):
//   "OK"     the success alert; the role refresh once the player closes it
//   "1001"   the session expired: after the alert a new session id is fetched and the close is
//            retried for the SAME transaction id (a purchase is never debited twice)
//   other    the alert "Error" with the reply
// One purchase at a time: a "mobagePay" while one is under way is refused with an alert. The
// temporary token, the verifier and the session id are never logged.
//
// The app id, consumer secret and the two service roots are settings (app::SdkSettings). On iOS
// and where the SDK's extension is missing the missing-SDK road applies (ChannelBridge).
#include <cstdint>

#include "app/ChannelBridge.h"
#include "app/ane/mobage/Mobage.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace app {

class AneManagerMobage : public ChannelBridge,
                         public ane::mobage::PlatformListener,
                         public rt::Singleton<AneManagerMobage> {
    RT_CLASS(AneManagerMobage, ChannelBridge)
public:
    static constexpr const char16_t* BANK_ITEM_ID = u"0000001";
    static constexpr const char16_t* TEMPORARY_TOKEN = u"/mobiles/mobage/android/wyb/gettemptoken.ashx";
    static constexpr const char16_t* GET_SESSIONID = u"/mobiles/mobage/android/wyb/getsid.ashx";
    static constexpr const char16_t* PAY_URL = u"/mobiles/mobage/android/wyb/closetrans.ashx";
    static constexpr ane::mobage::Region REGION = ane::mobage::Region::JP;
    // PRODUCTION; tests switch it.
    static ane::mobage::ServerMode& SERVER_MODE();

    static rt::String APPLICATION_ID();
    static rt::String ANDROID_CONSUMER_KEY();
    static rt::String ANDROID_CONSUMER_SECRET();
    static rt::String GAME_SERVER_ROOT();
    static rt::String GAME_SERVER_ROOT_TEST();

    explicit AneManagerMobage(Token);
    ~AneManagerMobage() override;

    virtual void initSDK();

    // The bank item (null until fetched) and the last transaction's id.
    const rt::Value& item() const { return item_; }
    const rt::String& transactionId() const { return transactionId_; }
    bool paying() const { return paying_; }

    // PlatformListener
    void onLoginComplete(const rt::String& userId) override;
    void onLoginCancel() override;
    void onLoginError(const ane::mobage::ErrorCode& error) override;
    void onLoginRequired() override;
    void onSplashComplete() override;
    void handleReceive(const ane::mobage::RemoteNotificationPayload& payload) override;
    void handleReceive_iOS(const ane::mobage::RemoteNotificationPayload& payload) override;
    void DashboardLanched() override;
    void DashboardDismiss() override;

private:
    void init();
    void checkOnComplete();
    void onMobageLogin(rt::Event& e);
    void onAppClickBBS(rt::Event& e);
    void onAppLogoutMobage(rt::Event& e);
    void onPay(rt::Event& e);
    void pay(std::uint32_t amount, const rt::String& sid);
    void getTempToken(bool refreshSSID);
    void getTempTokenComplete(const rt::String& token);
    void getSSID(const rt::String& tempToken, const rt::String& oauthverifier);
    void getSSIDComplete(const rt::String& ssid);
    void createTransaction();
    void finishTransaction(const rt::String& transactionId, const rt::String& ssid);
    void finishTransactionComplete(const rt::String& reply);
    void onError(rt::Event& e, const rt::String& url);
    // Ends the purchase under way.
    void endPurchase();
    // One GET of the service; reply (the body as text) or onError.
    void get(const rt::String& url, void (AneManagerMobage::*reply)(const rt::String&));

    std::uint32_t _amount = 0;
    bool _loginCompleted = false;
    bool _splashCompleted = false;
    rt::String _serverUrl = u"";
    rt::String _ssid = u"";
    rt::String _sid = u"";
    rt::Value item_ = rt::null;
    rt::String transactionId_ = u"";
    bool paying_ = false;
    bool retryClose_ = false;  // a "1001" is being answered: the session id then closes the same transaction
    rt::Ref<rt::URLLoader> loader_;
};

}  // namespace app
