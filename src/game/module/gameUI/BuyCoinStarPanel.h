#pragma once
// The coin star purchase: the coins of one purchase now and with the offered star, the star's
// gold price, and on OK the purchase of the star ("role/purchase_star"); opened from the coin
// dialog's star row.
//
//   BuyCoinStarPanel::showPanel(rt::Value(star), coinsOfTheChosenRow);
//
// Layout: GameUI.xml "supplementStar" (labe1, oldCoins, newCoins).
#include <cstdint>

#include "game/module/BuyBasicSinglePanel.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI {

class BuyCoinStarPanel : public BuyBasicSinglePanel, public rt::Singleton<BuyCoinStarPanel> {
    RT_CLASS(BuyCoinStarPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<BuyCoinStarPanel>::Token;
    using rt::Singleton<BuyCoinStarPanel>::getInstance;
    using rt::Singleton<BuyCoinStarPanel>::exists;
    using rt::Singleton<BuyCoinStarPanel>::existing;

    // Opens the one dialog for a star record (anything else: no star) and a coin amount.
    static void showPanel(const rt::Value& value = rt::null, std::uint32_t buyCoins = 0);

    explicit BuyCoinStarPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<display::GameTextField> labe1, oldCoins, newCoins;
    const rt::Ref<vo::main::StarsItemSimpleVO>& star() const { return _StarsItemSimpleVO; }

protected:
    void startup() override;
    void reset() override;

private:
    void request();

    std::uint32_t _buyconis = 0;
    rt::Ref<vo::main::StarsItemSimpleVO> _StarsItemSimpleVO;
    rt::Ref<rt::DynObject> _obj;
};

}  // namespace game::module::gameUI
