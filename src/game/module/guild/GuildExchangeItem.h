#pragma once
// One item of the guild shop (105 × 130): its picture (a blessing's with the church's back and
// rarity glow, BlessPicture; a missing glow falls back to the white one, a missing back or white
// glow leaves the picture alone), its title in its rarity colour (black for rarity 0 and 1), its
// price in guild score in red, and the exchange button: a member whose score is below the price
// is told "3000137" (no guild standing counts as 0), otherwise asked ("3000004", the price,
// "3000005", the bold title) before GuildExchangeEvent goes. Hovering the picture reports
// ITEMRENDERER_ROLL_OVER / _OUT.
//
// Layout: Guild.xml "guildExchangeTab/itemList" (nameText, needFragmentText, exChangeBtn; iconImg
// places the picture, scoreIcon the score icon).
#include "game/module/ShopGoodsItem.h"

namespace game::module::guild {

class GuildExchangeItem : public ShopGoodsItem {
    RT_CLASS(GuildExchangeItem, ShopGoodsItem)
public:
    GuildExchangeItem();

private:
    std::uint32_t price(const vo::item::ItemBasicVO& item) const override;
    double balance() const override;
    void exchange(const vo::item::ItemBasicVO& item) override;
};

}  // namespace game::module::guild
