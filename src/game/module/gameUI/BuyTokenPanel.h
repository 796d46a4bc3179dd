#pragma once
// The token purchase dialog of a cool-down: it asks the server for the offer
// ("role/purchase_token_dialog") and stays hidden until the offer arrives, then shows the VIP
// level, the purchases left, the question line (by cool-down), the token's name and the price of
// the first offer row; OK buys that row ("role/purchase_token"), or, opened by the cool-down
// check (CDRequestManager::checkCDDO, with its context object as data), runs the check again
// from the context with the token check off. With no purchase left on a paying platform the
// recharge link replaces OK. For "move", Cancel leaves the exploration; in the exploration scene
// every close plays its move clip first.
//
//   BuyTokenPanel::showPanel(rt::make<PurchaseTokenEvent>(title, u"discover", record));
//
// Layout: GameUI.xml "supplementToken" (leveText, cdText, topTitle, tokenName, vipLabeTxt,
// vipLinkText; "combo" places the offer box, which stays hidden).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class BuyTokenPanel : public BuyBasicSinglePanel, public rt::Singleton<BuyTokenPanel> {
    RT_CLASS(BuyTokenPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<BuyTokenPanel>::Token;
    using rt::Singleton<BuyTokenPanel>::getInstance;
    using rt::Singleton<BuyTokenPanel>::exists;
    using rt::Singleton<BuyTokenPanel>::existing;

    explicit BuyTokenPanel(Token);
    void onCreated(Token);

    // Opens the one dialog for the purchase value; data is the cool-down check's context or null.
    static void showPanel(const rt::Ref<events::role::PurchaseTokenEvent>& value,
                          const rt::Ref<rt::DynObject>& data = nullptr);

    // Fills the dialog from the held purchase and the chosen row (the argument is not read).
    void setValue(const rt::Value& value = rt::null) override;
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;
    // Closes the dialog as its close button does.
    void ClosePanelWhenUncharted() { click_closeBtn(); }

    // What the dialog holds since the last showPanel.
    rt::Ref<events::role::PurchaseTokenEvent> value;
    rt::Ref<rt::DynObject> data;

    std::uint32_t selectnum = 0;  // n of the chosen offer row, sent with the purchase
    rt::Ref<display::GameTextField> leveText, cdText, topTitle, tokenName, vipLabeTxt, vipLinkText;
    rt::Ref<components::MyComboBox> coinsCombo;

protected:
    void startup() override;
    void reset() override;

private:
    void request();
    void cartsChanged(const rt::Value& value);
    void roleChange(const rt::Value& value);
    void toGold(rt::MouseEvent& event);
    void coinsComboChange(rt::Event& event);
    void _concelClick();

    std::uint32_t _leftToken = 0;
    std::int32_t _gold = 0;
    rt::Ref<rt::DynObject> _obj2;
    rt::Ref<utils::bind::BindUtils> _cartsVoBind;  // bound while shown
    rt::Connections _shownListeners;  // the recharge link and the offer box, from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::gameUI
