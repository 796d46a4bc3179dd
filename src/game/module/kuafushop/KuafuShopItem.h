#pragma once
// One goods cell of the champion shop (105 x 130): the item's picture (a blessing's over the
// church's back and rarity glow, BlessPicture), its title in its rarity colour (rarity 0 and 1
// as 11, black), its price in champion points in red with the points icon, and the exchange
// button. A balance (MainVO championPoint) below the price is told "3400012" and sends nothing;
// otherwise the player is asked ("3400014", the price, "3000005", the bold title) and OK sends
// KuafuExchangeEvent on the shop's channel. Outside the application build, hovering the picture
// reports ITEMRENDERER_ROLL_OVER / _OUT so the tab shows the item's tip.
//
// Layout: Kuafu.xml "championShopTab/itemList" (nameText, needFragmentText, exChangeBtn; iconImg
// places the picture, scoreIcon the points icon).
#include "game/module/ShopGoodsItem.h"

namespace game::module::kuafushop {

class KuafuShopItem : public ShopGoodsItem {
    RT_CLASS(KuafuShopItem, ShopGoodsItem)
public:
    KuafuShopItem();

private:
    std::uint32_t price(const vo::item::ItemBasicVO& item) const override;
    double balance() const override;
    void exchange(const vo::item::ItemBasicVO& item) override;
};

}  // namespace game::module::kuafushop
