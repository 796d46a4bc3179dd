/*
 * Turns one layout element into a skill animation record: the constructor parses each attribute,
 * and the registration exposes the fields together with the derived className.
 */
#include "game/vo/fight/FightSkillVO.h"

#include "rt/XML.h"

namespace game::vo::fight {

// Not registered as constructible, unlike the tab settings: this constructor has no default
// argument.
RT_DEFINE_CLASS(FightSkillVO, "game.vo.fight.FightSkillVO") {
    c.var(u"type", &FightSkillVO::type)
        .var(u"sourceType", &FightSkillVO::sourceType)
        .var(u"width", &FightSkillVO::width)
        .var(u"height", &FightSkillVO::height)
        .var(u"leftX", &FightSkillVO::leftX)
        .var(u"leftY", &FightSkillVO::leftY)
        .var(u"tip", &FightSkillVO::tip)
        .var(u"name", &FightSkillVO::name)
        .var(u"source", &FightSkillVO::source)
        .getter(u"className", &FightSkillVO::className);
}

FightSkillVO::FightSkillVO(const rt::Ref<rt::XML>& xml) {
    if (!xml) return;
    // Numbers go from text to double to integer.
    type = rt::toUint32(rt::toNumber(xml->attribute(u"type")));
    sourceType = rt::toUint32(rt::toNumber(xml->attribute(u"sourceType")));
    width = rt::toUint32(rt::toNumber(xml->attribute(u"w")));
    height = rt::toUint32(rt::toNumber(xml->attribute(u"h")));
    // The offsets are signed, unlike the size, so they can point left or up.
    leftX = rt::toInt32(rt::toNumber(xml->attribute(u"leftX")));
    leftY = rt::toInt32(rt::toNumber(xml->attribute(u"leftY")));
    tip = xml->attribute(u"tip");
    name = xml->attribute(u"name");
    source = xml->attribute(u"source");
}

}  // namespace game::vo::fight
