#pragma once
// The goods of the points shops (the guild exchange, the champion shop): the static items that
// carry a price in the shop's own points, and the item tip a goods cell shows on hover.
//
//   auto goods = item::exchangeGoods([](const ItemBasicVO& i) { return i.exchange_require_score; }, false);
//   item::showGoodsTip(cell->obj());   // on the list's roll-over
//
// The equipment, blessing, stuff and chest tables always count; the experience table only with
// withExps and the shipyard's reform feature shown, the books and potentials only with their
// features shown. A table that cannot be built (logged by StaticData) offers nothing. The goods
// keep the tables' order.
#include <functional>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Object.h"

namespace game::module::item {

rt::Ref<utils::HashMap> exchangeGoods(const std::function<double(const vo::item::ItemBasicVO&)>& price, bool withExps);

// The blessing, equipment or item tip of the goods.
void showGoodsTip(const rt::Ref<vo::item::ItemBasicVO>& goods);

}  // namespace game::module::item
