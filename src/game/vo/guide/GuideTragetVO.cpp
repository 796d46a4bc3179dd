/*
 * Builds a guide target from one XML element.
 */
#include "game/vo/guide/GuideTragetVO.h"

#include "rt/Error.h"
#include "rt/XML.h"

namespace game::vo::guide {

RT_DEFINE_CLASS(GuideTragetVO, "game.vo.guide.GuideTragetVO") {
    c.var(u"id", &GuideTragetVO::id).var(u"scene", &GuideTragetVO::scene).var(u"tab", &GuideTragetVO::tab).constructible();
}

GuideTragetVO::GuideTragetVO(const rt::Ref<rt::XML>& element) {
    // Checked first because the reads below go through the element.
    if (!element) throw rt::ArgumentError(u"GuideTragetVO needs an element");
    // The attribute text becomes a number before it is narrowed to 32 bits: "12" gives 12.
    id = rt::toInt32(rt::toNumber(rt::Value(element->attribute(u"id"))));
    scene = element->attribute(u"scene");
    tab = element->attribute(u"tab");
}

}  // namespace game::vo::guide
