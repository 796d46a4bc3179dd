#pragma once
// The purchase of enhancement experience for gold, when the focus has neither a free use nor a
// book: shown, it asks for the "exp" token packages (role "get_token_info" on the main channel)
// and, from the reply's purchases (the main model's cartsVO), shows the tokens left and in all
// and the gold price of the first package (a price of 99999999, or none, is 0). OK is enabled
// only with tokens left and, once a price is known, sends "fleet/enhance_exp" on the main
// channel with the two flags of the last showPanel, then closes.
//
//   EnhanceExpBuyPanel::showPanel(false, !checkBox->selected());   // use_exp, no_warning
//
// Layout: GameUI.xml "expsbugpanel" (exptip, cdText). The price, the tokens and the two flags
// keep their last values between openings; the binding runs only while the panel is shown.
#include <cstdint>

#include "game/module/BuyBasicSinglePanel.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"

namespace game::module::fleet::enhance {

class EnhanceExpBuyPanel : public BuyBasicSinglePanel, public rt::Singleton<EnhanceExpBuyPanel> {
    RT_CLASS(EnhanceExpBuyPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<EnhanceExpBuyPanel>::Token;
    using rt::Singleton<EnhanceExpBuyPanel>::getInstance;
    using rt::Singleton<EnhanceExpBuyPanel>::exists;
    using rt::Singleton<EnhanceExpBuyPanel>::existing;

    static constexpr std::int32_t NO_PRICE = 99999999;

    static void showPanel(bool value = false, bool selected = true);

    explicit EnhanceExpBuyPanel(Token);
    void onCreated(Token);

    // The price (once known) and OK's state from the last token reply.
    void setValue(const rt::Value& value = rt::null) override;
    void cartsChanged(const rt::Ref<vo::main::CartsVO>& carts);

    rt::Ref<display::GameTextField> exptip, cdText;
    std::int32_t buyCoins = 0;
    bool isusd = false;
    std::uint32_t tokens = 0;
    bool selected = true;

protected:
    void startup() override;
    void reset() override;

private:
    void request();

    rt::Ref<rt::DynObject> _obj;
    utils::bind::Bindings _bindings;  // the purchases' binding, bound while shown
};

}  // namespace game::module::fleet::enhance
