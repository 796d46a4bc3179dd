/*
 * Supplies what the common goods cell needs to sell for champion points: the layout path and
 * texts, the price, the player's balance and the purchase request. The base class drives the cell
 * and calls these overrides; nothing here checks the balance against the price.
 */
#include "game/module/kuafushop/KuafuShopItem.h"

#include "game/common/Constants.h"
#include "game/events/kuafu/KuafuExchangeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(KuafuShopItem, "game.module.kuafushop.KuafuShopItem") { c.constructible(); }

// On the device the cell's own buttons show the tips.
KuafuShopItem::KuafuShopItem() {
    build({.document = common::Constants::UIC_KUAFU(),
           .path = u"championShopTab/itemList",
           .currencyIcon = vo::common::ResourceResultVO::POINTS,
           .currencyTip = u"3400011",
           .refusal = u"3400012",
           .priceText = u"3400014",
           .hoverInApp = false});
}

std::uint32_t KuafuShopItem::price(const vo::item::ItemBasicVO& item) const { return item.exchange_require_points; }

// Without main model data the balance counts as 0, so a good with a price above 0 is not
// affordable.
double KuafuShopItem::balance() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? static_cast<double>(main->championPoint) : 0;
}

// Only the item id is sent; neither price nor balance travels with the request.
void KuafuShopItem::exchange(const vo::item::ItemBasicVO& item) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_KUAFUSHOP,
                                                    rt::make<events::kuafu::KuafuExchangeEvent>(item.item_id));
}

}  // namespace game::module::kuafushop
