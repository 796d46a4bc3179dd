/*
 * Registers the radio filter entry as IHashData; its key is read from data on each call, so
 * changing data changes the key.
 */
#include "game/vo/item/ItemRadioSimpleVO.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemRadioSimpleVO, "game.vo.item.ItemRadioSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"label", &ItemRadioSimpleVO::label)
        .var(u"data", &ItemRadioSimpleVO::data)
        .var(u"group", &ItemRadioSimpleVO::group)
        .getter(u"hashMapKey", &ItemRadioSimpleVO::hashMapKey);
}

}  // namespace game::vo::item
