#pragma once
// The QQ platform's side of the purchase exchange with the hosting page, and the prices in QQ
// points (the purchase dialogs and the VIP panel).
//
// A purchase: a reply error "GOLD" on the QQ platform reaches qqBuyJsFun (ResponseManager) with
// the error's url_param and payid, the failed request's monitor record and its result function.
// qqBuyJsFun keeps them, clears the success flag, locks the game's input and calls the page's
// "buy" (JSManager::qqBuy). The page answers through the three callbacks that init offers it:
//   "buySuccess" (opt)  sets the success flag
//   "buyCancel" (opt)   clears it
//   "buyClose" ()       with the flag set, sends the failed request again on the channel
//                       "QQManager" (its own parameters plus payid, the stored result
//                       function), clears the flag; in every case releases the input lock
// While CommonNew::debug() is set each callback first writes a line to the HUD's marquee.
//
// The input is locked only when the page is really called (web build, a page attached); in the
// app build, or without a page, nothing is locked and the purchase is logged as not available.
// A page call that throws releases the lock at once. Otherwise only "buyClose" unlocks.
#include <cstdint>
#include <limits>

#include "game/net/ResultFun.h"
#include "game/vo/Forward.h"
#include "rt/EventDispatcher.h"
#include "rt/Singleton.h"

namespace game::common {

class QQManager : public rt::EventDispatcher, public rt::Singleton<QQManager> {
    RT_CLASS(QQManager, rt::EventDispatcher)
public:
    // The page's callbacks.
    static constexpr const char16_t* BUY_SUCCESS = u"buySuccess";
    static constexpr const char16_t* BUY_CANCEL = u"buyCancel";
    static constexpr const char16_t* BUY_CLOSE = u"buyClose";
    // The channel of the repeated request.
    static constexpr const char16_t* CHANNEL = u"QQManager";

    explicit QQManager(Token);
    void onCreated(Token) { init(); }
    ~QQManager() override;

    // True when a price of value gold is paid in QQ points: above the role's gold, on the QQ platform.
    bool useQD(std::int32_t value) const;
    // The price in QQ points after the diamond discount: value x 0.8, rounded down.
    static std::int32_t QDSale(std::int32_t value);
    // The discount note of a price: "010612" with the diamond word and QDSale(value).
    rt::String QQVIPTip(std::int32_t value) const;
    // The diamond word: "010618" on the blue-diamond platform, "010617" otherwise.
    static rt::String diamondWord();

    // Starts a purchase on the hosting page for the request of monitor that failed for want of gold.
    void qqBuyJsFun(const rt::String& url_param, double payID, const rt::Ref<vo::monitor::MonitorNetVO>& monitor,
                    net::ResultFun resultFun);

    // ---- for tests ----
    bool successFlag() const { return _successCallBack; }
    double payID() const { return _payID; }

private:
    void successCallBack(const rt::Value& opt);
    void errorCallBack(const rt::Value& opt);
    void closeCallBack();
    void init();
    void debugLine(const rt::String& line) const;

    rt::Ref<vo::monitor::MonitorNetVO> _monitor;
    net::ResultFun _resultFun;
    double _payID = std::numeric_limits<double>::quiet_NaN();
    bool _successCallBack = false;
    bool _registered = false;
};

}  // namespace game::common
