#include "game/vo/item/ItemBasicVO.h"


namespace game::vo::item {

RT_DEFINE_CLASS(ItemBasicVO, "game.vo.item.ItemBasicVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"item_id", &ItemBasicVO::item_id)
        .var(u"role_item_id", &ItemBasicVO::role_item_id)
        .var(u"name", &ItemBasicVO::name)
        .var(u"introduction", &ItemBasicVO::introduction)
        .var(u"rare", &ItemBasicVO::rare)
        .var(u"title", &ItemBasicVO::title)
        .getter(u"hashMapKey", &ItemBasicVO::hashMapKey)
        .constructible();
}

rt::Value ItemBasicVO::hashMapKey() const {
    return rt::Value(item_id);
}

}  // namespace game::vo::item
