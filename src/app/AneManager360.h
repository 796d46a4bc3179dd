#pragma once
// The 360 platform bridge (channel "360sj"): the SDK's start with the publisher's three service
// addresses, login (token and user reports, then "LOGIN_COMPLETE"), forum (help), exit dialog
// (logout) and payment, over the SDK's status events:
//
//   Qh360Init         SDK_INIT_COMPLETE
//   TOKEN_INFO        {"data": {access_token, refresh_token}} kept (never logged)
//   QIHOO_USER_INFO   {"data": {avatar, id, name}} kept; the id to AppConfig::app360id
//   LOGIN_COMPLETE    login_complete
//   Qh360Pay          "0" the role refresh; "-1", "1", "-2" logged; anything else nothing
//   Qh360ExitGame     the close function
// A report that is not JSON or has no "data" object is ignored. The service root is a setting
// (app::SdkSettings "QH360_ROOT"); on iOS and where the SDK's extension is missing the
// missing-SDK road applies (ChannelBridge).
#include "app/ChannelBridge.h"
#include "rt/Singleton.h"

namespace app {

class AneManager360 : public ChannelBridge, public rt::Singleton<AneManager360> {
    RT_CLASS(AneManager360, ChannelBridge)
public:
    static constexpr const char16_t* RATE = u"10";
    static rt::String SERVER_NOTIFY_URL();
    static rt::String GET_USER_INFO_URL();
    static rt::String GET_TOKEN_URL();
    // The amount text of a fee: the whole part of fee x 10.
    static rt::String amountOf(double needPayCoins);

    explicit AneManager360(Token);

    virtual void initSDK();

    const rt::String& id() const { return _id; }
    const rt::String& name() const { return _name; }
    const rt::String& avatar() const { return _avatar; }
    bool hasToken() const { return !_access_token.isEmpty(); }

private:
    void init();
    void statusHandler(rt::Event& e);
    void on360Login(rt::Event& e);
    void onAppClickBBS(rt::Event& e);
    void onAppLoginOut360(rt::Event& e);
    void onPay360(rt::Event& e);

    rt::String _access_token = u"";
    rt::String _refresh_token = u"";
    rt::String _avatar = u"";
    rt::String _id = u"";
    rt::String _name = u"";
    rt::Connections sdkListeners_;
};

}  // namespace app
