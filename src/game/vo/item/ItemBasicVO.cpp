#include "game/vo/item/ItemBasicVO.h"

#include "game/common/Lang.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemBasicVO, "game.vo.item.ItemBasicVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"item_id", &ItemBasicVO::item_id)
        .var(u"role_item_id", &ItemBasicVO::role_item_id)
        .var(u"name", &ItemBasicVO::name)
        .var(u"introduction", &ItemBasicVO::introduction)
        .var(u"rare", &ItemBasicVO::rare)
        .var(u"title", &ItemBasicVO::title)
        .var(u"source", &ItemBasicVO::source)
        .getter(u"hashMapKey", &ItemBasicVO::hashMapKey)
        .constructible();
}

rt::Value ItemBasicVO::hashMapKey() const {
    return rt::Value(item_id);
}

std::uint32_t ItemBasicVO::rareColor(std::int32_t rare) {
    switch (rare) {
        case 2: return 0x36C411;
        case 3: return 0x00A2FF;
        case 4: return 0xCD91FF;
        case 5: return 0xF01F73;
        case 6: return 0xFFA500;
        case 10: return 0x000000;
        default: return 0xFFFFFF;
    }
}

rt::String ItemBasicVO::rareColorString(std::int32_t rare) {
    switch (rare) {
        case 2: return u"36c411";
        case 3: return u"00a2ff";
        case 4: return u"cd91ff";
        case 5: return u"f01f73";
        case 6: return u"ffa500";
        case 10: return u"d2ba6b";
        case 11: return u"000000";
        default: return u"FFFFFF";
    }
}

rt::String ItemBasicVO::getColor(const rt::String& str, const rt::String& color, bool isBold) {
    rt::String text = isBold ? rt::String(u"<b>") + str + u"</b>" : str;
    return rt::String(u"<font color='#") + color + u"'>" + text + u"</font>";
}

rt::String ItemBasicVO::getEffectString(const rt::String& category, double num, const rt::String& color,
                                        const rt::String& numColor, bool) {
    rt::String name = game::common::lang(category);
    rt::String number = rt::numberToString(num);
    if (!color.isEmpty()) name = getColor(name, color);
    if (!numColor.isEmpty()) number = getColor(number, numColor);
    return name + number;
}

}  // namespace game::vo::item
