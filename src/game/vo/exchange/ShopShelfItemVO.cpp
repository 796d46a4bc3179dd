/*
 * Copies one shelf entry from a reply object by name and offers its id as the map key, with no
 * further step after the copy.
 */
#include "game/vo/exchange/ShopShelfItemVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

// The registered names have to match the reply's members letter for letter, item_categroy
// included, because the copy goes by name; a respelled one would no longer be found.
RT_DEFINE_CLASS(ShopShelfItemVO, "game.vo.exchange.ShopShelfItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &ShopShelfItemVO::id)
        .var(u"resource", &ShopShelfItemVO::resource)
        .var(u"child_id", &ShopShelfItemVO::child_id)
        .var(u"capacity", &ShopShelfItemVO::capacity)
        .var(u"discount", &ShopShelfItemVO::discount)
        .var(u"golds", &ShopShelfItemVO::golds)
        .var(u"coins", &ShopShelfItemVO::coins)
        .var(u"recommend", &ShopShelfItemVO::recommend)
        .var(u"item_categroy", &ShopShelfItemVO::item_categroy)
        .getter(u"hashMapKey", &ShopShelfItemVO::hashMapKey)
        .constructible();
}

// The key is the entry's own id, not child_id.
rt::Value ShopShelfItemVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<ShopShelfItemVO> ShopShelfItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShopShelfItemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::exchange
