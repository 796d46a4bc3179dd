/*
 * Parses a shop reply and fills the gaps from the shop state the main model already holds. The
 * shelf comes from the reply alone, while the featured entries and the log carry over when the
 * reply has no list for them.
 */
#include "game/vo/exchange/ShopInfoVO.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/VOUtil.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(ShopInfoVO, "game.vo.exchange.ShopInfoVO") {
    c.var(u"shelf", &ShopInfoVO::shelf)
        .var(u"best_shelf", &ShopInfoVO::best_shelf)
        .var(u"logs", &ShopInfoVO::logs)
        .var(u"refresh_golds", &ShopInfoVO::refresh_golds)
        .constructible();
}

ShopInfoVO::ShopInfoVO() : shelf(rt::make<rt::Array>()), best_shelf(rt::make<rt::Array>()), logs(rt::make<rt::Array>()) {}

namespace {

// Gives null before the main object exists, and callers then keep the new state's own empty lists.
rt::Ref<ShopInfoVO> heldShop() {
    const auto& locator = model::MainModelLocator::getInstance();
    return locator->main ? locator->main->shopInfoVO() : nullptr;
}

}  // namespace

rt::Ref<ShopInfoVO> ShopInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShopInfoVO>();
    // The three lists are left out of the copy since they are built below; the other members, such
    // as refresh_golds, are taken by name.
    VOUtil::copyRow(*vo, object, {u"shelf", u"best_shelf", u"logs"});
    if (auto list = VOUtil::listMember(object, u"shelf", u"ShopInfoVO")) {
        for (const rt::Value& e : list->items()) vo->shelf->push(rt::Value(ShopShelfItemVO::getInstanceByObject(e)));
    }
    if (auto list = VOUtil::listMember(object, u"best_shelf", u"ShopInfoVO")) {
        for (const rt::Value& e : list->items()) vo->best_shelf->push(rt::Value(ShopShelfItemVO::getInstanceByObject(e)));
    } else if (auto held = heldShop(); held && held->best_shelf) {
        // The array itself is shared, not copied, so a change made through the new state also
        // shows in the held one. The same goes for the logs below.
        vo->best_shelf = held->best_shelf;
    }
    if (auto list = VOUtil::listMember(object, u"logs", u"ShopInfoVO")) {
        // Entries are pushed raw, as the log has no class of its own here.
        for (const rt::Value& e : list->items()) vo->logs->push(e);
    } else if (auto held = heldShop(); held && held->logs) {
        vo->logs = held->logs;
    }
    return vo;
}

}  // namespace game::vo::exchange
