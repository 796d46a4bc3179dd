#pragma once
// The coin purchase dialog: the server's offer rows in a combo box (count, coins, gold), the
// purchases left from the cool-down record "coins", the VIP level, the recharge link when no
// purchase is left on a paying platform, and the row of coin stars (the next one opens
// BuyCoinStarPanel). Each showing asks for the offer ("role/coins_dialog"); OK sends one purchase
// ("role/coins_purchase") and the dialog stays open, refreshed by the reply's offer and counter.
//
//   SupplementCoinsPanel::showPanel();   // the role panel's add-coins button, a "COIN" shortage
//
// Layout: GameUI.xml "supplementCoins" (pictures, fixed texts and the text fields leveText,
// cdText, getCoinsText, goldText, vipLinkText, labe1, labe2, the icon coinsIcon2; the entries
// "combo" and "startSp" place the combo box and the star row).
#include <cstdint>
#include <optional>

#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class SupplementCoinsPanel : public BuyBasicSinglePanel, public rt::Singleton<SupplementCoinsPanel> {
    RT_CLASS(SupplementCoinsPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<SupplementCoinsPanel>::Token;
    using rt::Singleton<SupplementCoinsPanel>::getInstance;
    using rt::Singleton<SupplementCoinsPanel>::exists;
    using rt::Singleton<SupplementCoinsPanel>::existing;

    // Opens the one dialog (value is not read).
    static void showPanel(const rt::Value& value = rt::null);

    explicit SupplementCoinsPanel(Token);
    void onCreated(Token);

    // Hands the fixed request (no price change, request, stay open) to the base.
    void setValue(const rt::Value& value = rt::null) override;
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;
    // The guide's key of this dialog.
    rt::String getVolunteersKey() const { return u"SupplementCoins"; }

    std::uint32_t selectnum = 0;  // n of the chosen row, sent with a purchase
    std::uint32_t buyconis = 0;   // coins of the chosen row before the star bonus
    rt::Ref<display::GameTextField> leveText, cdText, getCoinsText, goldText, vipLinkText, labe1, labe2;
    rt::Ref<components::MyComboBox> coinsCombo;
    rt::Ref<vo::main::CoolDownSimpleVO> coinsCoolDownSimpleVO;
    rt::Ref<rt::DisplayObject> coinsIcon2;
    rt::Ref<vo::main::StarinfoSimpleVO> startinforVo;
    const rt::Ref<rt::Sprite>& startSp() const { return _startSp; }

protected:
    void startup() override;
    void reset() override;

private:
    void request();
    void cartsChanged(const rt::Value& value);
    void coinsComboChange(rt::Event& event);
    void coinsCDChange(const rt::Value& value);
    void coinsReview();
    void roleChange(const rt::Value& value);
    void toGold(rt::MouseEvent& event);
    void showStartPanel(rt::MouseEvent& event);
    // The coins of a row as shown: with the current star's bonus when there is one.
    double shownCoins(std::uint32_t coins) const;
    void rebuildStars();

    rt::Ref<rt::Sprite> _startSp;
    rt::Ref<rt::DynObject> _obj;
    rt::Ref<utils::bind::BindUtils> _cartsVoBind, _coinsCDChangeBind;  // bound while shown
    rt::Connections _starListeners;   // the next star's click, until the row is rebuilt
    rt::Connections _shownListeners;  // the combo box and the recharge link, from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::gameUI
