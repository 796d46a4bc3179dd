#include "game/vo/church/BlessVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessEffectVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessVO, "game.vo.church.BlessVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"item_id", &BlessVO::item_id)
        .var(u"amount", &BlessVO::amount)
        .var(u"level", &BlessVO::level)
        .var(u"experience", &BlessVO::experience)
        .var(u"next_experience", &BlessVO::next_experience)
        .var(u"role_ship_id", &BlessVO::role_ship_id)
        .var(u"lattice", &BlessVO::lattice)
        .var(u"role_item_id", &BlessVO::role_item_id)
        .var(u"effects", &BlessVO::effects)
        .getter(u"effectString", &BlessVO::effectString)
        .getter(u"hashMapKey", &BlessVO::hashMapKey)
        .constructible();
}

rt::String BlessVO::effectString() const {
    rt::String text = rt::String::empty();
    if (!effects) return text;
    for (const rt::Value& v : effects->items()) {
        auto e = v.as<BlessEffectVO>();
        if (!e) continue;
        if (!text.isEmpty()) text = text + u" ";
        text = text + item::ItemBasicVO::getEffectString(e->effect, e->add);
    }
    return text;
}

rt::Value BlessVO::hashMapKey() const {
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

rt::Ref<BlessVO> BlessVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessVO>();
    VOUtil::copyRow(*vo, object, {u"effects"});
    vo->effects = VOUtil::listOf<BlessEffectVO>(VOUtil::member(object, u"effects"));
    return vo;
}

}  // namespace game::vo::church
