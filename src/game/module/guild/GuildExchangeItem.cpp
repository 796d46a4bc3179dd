/*
 * Gives the shared shop row of ShopGoodsItem its guild side: the constructor names the layout,
 * icon and message ids, price() and balance() supply the two figures the purchase check compares,
 * and exchange() sends the request.
 */
#include "game/module/guild/GuildExchangeItem.h"

#include "game/common/Constants.h"
#include "game/events/guild/GuildExchangeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildExchangeItem, "game.module.guild.GuildExchangeItem") { c.constructible(); }

GuildExchangeItem::GuildExchangeItem() {
    build({.document = common::Constants::UIC_GUILD(),
           .path = u"guildExchangeTab/itemList",
           .currencyIcon = vo::common::ResourceResultVO::SCORE,
           .currencyTip = u"3000092",
           .refusal = u"3000137",
           .priceText = u"3000004",
           .hoverInApp = true});
}

// The shop tab filters its offer by this same field, so an item shown there has a price above 0.
std::uint32_t GuildExchangeItem::price(const vo::item::ItemBasicVO& item) const { return item.exchange_require_score; }

// No guild standing yet counts as a score of 0.
double GuildExchangeItem::balance() const {
    const auto role = model::GuildModelLocator::getInstance()->guildVO->role_guild();
    return role ? static_cast<double>(role->score) : 0;
}

// Sends the item's id alone. The score isn't lowered here; a new figure has to come in through the
// guild model.
void GuildExchangeItem::exchange(const vo::item::ItemBasicVO& item) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                    rt::make<events::guild::GuildExchangeEvent>(item.item_id));
}

}  // namespace game::module::guild
