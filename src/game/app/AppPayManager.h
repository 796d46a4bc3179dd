#pragma once
// The launcher payment: pay() takes a purchase of the game (the item's name, the amount, an
// optional completion callback) along the road of the distribution channel
// (ChannelProfile::pay):
//
//   - the SDK channels post their request on "AppMain" for the channel's bridge: "91Pay"
//     {needPayCoins, payDescription = "<server id>|<language>"}, "360Pay" and "mobagePay"
//     {userNick, userID, needPayCoins, payDescription = "<server id>"};
//   - "mm" pays amounts up to 300 by carrier billing: the pay code (the MM application id, a
//     setting of 12 digits, and the tier 1 -> "01", 100 -> "02", 200 -> "03", 300 -> "04"; any
//     other amount, or no valid id, gives an empty code) goes out through
//     AppManager::dispatchMMOrderEvent. The bridge hands the billing result to onMMPayComplete:
//     a text of "key:value" pairs joined by ",". Only a paySucceed of one of the settings'
//     success values counts; then the billing is reported to the publisher's exchange service
//     (GET <exchange host>/mm/wyb/exchange.ashx?orderid=...&paytype=38, a new loader each time,
//     never retried) and its reply "true" is the chat line of success, anything else or a
//     transport failure the line of failure. No paySucceed pair, or another value, ends with
//     the failure line and the errorCode;
//   - every other channel, and "mm" above 300 (paytype 38), opens the server's payURL in a
//     StageWebPanel of its own.
//
// The web page ends on an address of the pay page's own scheme and host that carries the
// return marker KEY and no "merchanturl" (the first address carries the marker as the value of
// merchanturl). That only means the page is finished: the panel goes, the role is refreshed
// from the game server ("role/get"), and the success tip of the language (the launcher's
// SingleData clip) shows only when the refreshed gold is above the gold the role had when the
// page opened; otherwise the neutral "paySubmitted" line of the launcher's texts. completeFun
// is called after the refresh, on either outcome. Closing the page ends the payment without a
// callback or message. The panel is disposed of, with its view and listeners, when the page
// finishes, is closed, a new payment opens another, or the manager goes.
//
// Every query value of the pay and exchange addresses is percent-encoded; the addresses written
// to the trace output show the account name as "***". Without a chosen
// server or a signed-in role no payment starts (a debug line says why).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::app {

class StageWebPanel;

class AppPayManager : public rt::EventDispatcher, public rt::Singleton<AppPayManager> {
    RT_CLASS(AppPayManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* KEY = u"W_Y_B_PAY";
    static constexpr const char16_t* EXCHANGE_PATH = u"/mm/wyb/exchange.ashx";
    static constexpr std::uint32_t MM_LIMIT = 300;
    static constexpr std::uint32_t MM_WEB_PAYTYPE = 38;
    // The chat lines of the carrier billing and its exchange report.
    static constexpr const char16_t* MM_FAILED = u"MM储值失败!";
    static constexpr const char16_t* MM_MALFORMED = u"MM储值失败!错误的数据结构!";
    static constexpr const char16_t* EXCHANGE_SENT = u"游戏充值请求发送成功,请稍后查收...";
    static constexpr const char16_t* EXCHANGE_FAILED = u"游戏充值请求发送失败!";

    struct Settings {
        rt::String mmAppId = u"";        // the MM billing application id (12 digits)
        rt::String exchangeHost = u"";   // "http(s)://host[:port]" of the exchange service
        // The MM bridge's values of paySucceed for a billing that went through.
        std::vector<rt::String> mmSuccessValues{u"1", u"true"};
        // NAVAL_MM_APP_ID, NAVAL_MM_EXCHANGE_HOST, NAVAL_MM_SUCCESS (values joined by ",";
        // unset: "1" and "true"); nothing of them is built in.
        static Settings fromEnvironment();
    };
    // The settings in use; every registry reset puts the defaults back.
    static Settings& settings();

    // The billing result's pairs in order; a piece without a colon is a key without value.
    struct MMResult {
        std::vector<std::pair<rt::String, rt::String>> pairs;
        std::vector<rt::String> withoutValue;
        bool has(const rt::String& key) const;
        // The value of the last pair of that key ("" when it has none).
        rt::String get(const rt::String& key) const;
        static MMResult parse(const rt::String& text);
    };

    explicit AppPayManager(Token);
    ~AppPayManager() override;

    void pay(const rt::Ref<rt::Stage>& stage, const rt::String& itemName, std::uint32_t totalfee,
             const rt::Ref<rt::Function>& completeFun = nullptr);
    // The MM bridge's billing result: an MvcEvent whose data is the result text.
    void onMMPayComplete(rt::Event& e);

    // The 14-digit pay code of an amount ("" for an amount without a tier or without a valid
    // application id).
    static rt::String mmPayCode(std::uint32_t totalfee);
    // The exchange report's address for a billing result ("" without an exchange host).
    static rt::String exchangeAddress(const MMResult& result);
    // The pay page's address on the server's payURL.
    static rt::String payAddress(const game::vo::ServerSimpleVO& vo, const rt::String& itemName, std::uint32_t totalfee,
                                 std::uint32_t paytype);
    // The page is finished at `address` (see above) for a page opened at payURL.
    static bool isReturnAddress(const rt::String& address, const rt::String& payURL);

    // The web payment's panel while a page is open (null otherwise).
    const rt::Ref<StageWebPanel>& panel() const { return _stageWebPanel; }
    // A finished page is waiting for its role refresh.
    bool refreshing() const { return refreshing_; }

private:
    void mmPay(std::uint32_t totalfee);
    void sendExchange(const MMResult& result);
    void webPay(const rt::Ref<rt::Stage>& stage, const game::vo::ServerSimpleVO& vo, const rt::String& itemName,
                std::uint32_t totalfee, std::uint32_t paytype);
    void onLocation(const char16_t* name, rt::LocationChangeEvent& e);
    void check(const rt::String& address);
    void finish();
    void releasePanel();

    rt::String _backKey = KEY;
    rt::Ref<StageWebPanel> _stageWebPanel;
    rt::Ref<rt::Function> _completeFun;
    rt::String payURL_;
    std::int64_t goldBefore_ = 0;
    bool refreshing_ = false;
    struct Exchange {
        rt::Ref<rt::URLLoader> loader;
        rt::Connections listeners;
    };
    std::vector<std::shared_ptr<Exchange>> exchanges_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
