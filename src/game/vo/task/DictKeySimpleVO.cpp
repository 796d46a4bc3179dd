/*
 * Builds link dictionary entries and turns them into clickable markup. A row names its two texts
 * the other way round from this class, so the builder swaps them and then takes the link type from
 * the target. Entries are keyed by the word with its "|" marks, so a lookup must use the marked
 * form, while factValue shows the word without them.
 */
#include "game/vo/task/DictKeySimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/task/DictGuideConfigVO.h"
#include "game/vo/task/TaskFields.h"

namespace game::vo::task {

RT_DEFINE_CLASS(DictKeySimpleVO, "game.vo.task.DictKeySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"key", &DictKeySimpleVO::key)
        .var(u"value", &DictKeySimpleVO::value)
        .var(u"flag", &DictKeySimpleVO::flag)
        .var(u"dictGuideConfigVO", &DictKeySimpleVO::dictGuideConfigVO)
        .getter(u"hashMapKey", &DictKeySimpleVO::hashMapKey)
        .constructible();
}

DictKeySimpleVO::DictKeySimpleVO() : dictGuideConfigVO(rt::make<DictGuideConfigVO>()) {}

rt::Value DictKeySimpleVO::hashMapKey() const {
    return rt::Value(value);
}

rt::String DictKeySimpleVO::factValue(const rt::String& color) const {
    std::u16string word;
    for (char16_t ch : std::u16string_view(value.view()))
        if (ch != u'|') word.push_back(ch);
    rt::String shown(word);
    // The chat item's link prefix: a click reports "showLinkGuide<key>_<word>".
    return u"<a href=\"event:showLinkGuide" + key + u"_" + shown + u"\"><u><font color='#" + color + u"'>" + shown +
           u"</font></u></a>";
}

rt::Ref<DictKeySimpleVO> DictKeySimpleVO::getInstanceByObject(const rt::Value& object) {
    using namespace fields;
    auto vo = rt::make<DictKeySimpleVO>();
    VOUtil::copyRow(*vo, object, {u"dictGuideConfigVO"});
    // The swap reads from the row, not from vo, so neither assignment disturbs the other; it must
    // follow copyRow, which copies by equal names. A row with key "|Port|" and value "harbor_3"
    // gives value "|Port|" and key "harbor_3".
    if (has(object, u"key")) vo->value = textOf(object, u"key");
    if (has(object, u"value")) vo->key = textOf(object, u"value");
    std::u16string_view k(vo->key.view());
    auto at = k.find(u'_');
    // The type ends at the first underscore: "harbor_3" gives "harbor". Without an underscore,
    // flag stays as copyRow left it.
    if (at != std::u16string_view::npos) vo->flag = rt::String(std::u16string(k.substr(0, at)));
    return vo;
}

}  // namespace game::vo::task
