#pragma once
// The general purchase question: one information text (HTML, GameUI.xml "payPanel" infoText)
// above the price in gold, confirmed through the caller's function. One panel for the run,
// titled "040167", reused by every request:
//
//   PayPanel::showPayPanel(lang(u"200438"), 20, [] { /* spend */ }, u"refresh", u"task");
//
// A click on an information text holding "ShowVip" opens the VIP panel; the question stays.
#include <cstdint>
#include <functional>

#include "game/module/BuyBasicSinglePanel.h"

namespace game::module {

class PayPanel : public BuyBasicSinglePanel, public rt::Singleton<PayPanel> {
    RT_CLASS(PayPanel, BuyBasicSinglePanel)
public:
    // Its own singleton's, not the base's.
    using Token = rt::Singleton<PayPanel>::Token;
    using rt::Singleton<PayPanel>::getInstance;
    using rt::Singleton<PayPanel>::exists;
    using rt::Singleton<PayPanel>::existing;

    // Opens the one panel with the HTML text info and the price; confirming it calls
    // confirmFun. key and type name the auto-buy setting of the check box (an empty key: no
    // box); payType is the currency (GOLD_TYPE, COINS_TYPE, QD_TYPE).
    static void showPayPanel(const rt::String& info, std::int32_t gold, std::function<void()> confirmFun,
                             const rt::String& key = u"", const rt::String& type = u"", std::uint32_t payType = 1);

    explicit PayPanel(Token);
    void onCreated(Token);

    // Also reads info (the information text's HTML).
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<display::GameTextField> infoText;

private:
    void doClick(rt::MouseEvent& e);

    rt::Connections _payListeners;  // the last member: it goes first
};

}  // namespace game::module
