/*
 * Converts one guide element into an arrow placement and supplies its two texts. The constructor
 * reads the attributes once and keeps no hold on the element, while arrowText and info ask the
 * configuration at each call, so they follow a change of the text ids.
 */
#include "game/vo/guide/GuidePositionVO.h"

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "rt/Error.h"
#include "rt/XML.h"

namespace game::vo::guide {

RT_DEFINE_CLASS(GuidePositionVO, "game.vo.guide.GuidePositionVO") {
    c.var(u"name", &GuidePositionVO::name)
        .var(u"arrow", &GuidePositionVO::arrow)
        .var(u"arrowType", &GuidePositionVO::arrowType)
        .var(u"arrowTextID", &GuidePositionVO::arrowTextID)
        .var(u"arrowX", &GuidePositionVO::arrowX)
        .var(u"arrowY", &GuidePositionVO::arrowY)
        .var(u"textX", &GuidePositionVO::textX)
        .var(u"textY", &GuidePositionVO::textY)
        .var(u"head", &GuidePositionVO::head)
        .var(u"textID", &GuidePositionVO::textID)
        .var(u"appX", &GuidePositionVO::appX)
        .var(u"appY", &GuidePositionVO::appY)
        .var(u"isBuilding", &GuidePositionVO::isBuilding)
        .var(u"gameScale", &GuidePositionVO::gameScale)
        .var(u"bottomGameScale", &GuidePositionVO::bottomGameScale)
        .var(u"leftTopScale", &GuidePositionVO::leftTopScale)
        .getter(u"arrowText", &GuidePositionVO::arrowText)
        .getter(u"info", &GuidePositionVO::info)
        .constructible();
}

GuidePositionVO::GuidePositionVO(const rt::Ref<rt::XML>& element) {
    if (!element) throw rt::ArgumentError(u"GuidePositionVO needs an element");
    const auto& e = *element;
    // The attribute text becomes a number first and is then narrowed to 32 bits. Both helpers
    // refer to the local element and are used only inside this constructor.
    auto u32 = [&](const char16_t* a) { return rt::toUint32(rt::toNumber(rt::Value(e.attribute(a)))); };
    auto i32 = [&](const char16_t* a) { return rt::toInt32(rt::toNumber(rt::Value(e.attribute(a)))); };
    name = e.attribute(u"name");
    arrowTextID = e.attribute(u"arrowTextID");
    head = e.attribute(u"head");
    textID = e.attribute(u"textID");
    arrow = u32(u"arrow");
    arrowType = u32(u"arrowType");
    textX = u32(u"textX");
    textY = u32(u"textY");
    // These two are read as signed so that an arrow can have a negative coordinate: "-20" stays
    // -20, where an unsigned field would hold 4294967276.
    arrowX = i32(u"arrowX");
    arrowY = i32(u"arrowY");
    // The comparison is with the text itself, so "2" or "01" leaves the default 0.
    if (e.attribute(u"appX") == u"1") appX = 1;
    if (e.attribute(u"appY") == u"1") appY = 1;
    if (e.attribute(u"gameScale") == u"1") gameScale = 1;
    // Here the number is kept: "3" gives 3, and a result of 0 leaves the default.
    if (auto v = u32(u"bottomGameScale")) bottomGameScale = v;
    if (auto v = u32(u"isBuilding")) isBuilding = v;
    if (auto v = u32(u"leftTopScale")) leftTopScale = v;
}

namespace {
// Gives an empty text while there is no configuration, so a placement can be made and read before
// one is set.
rt::String language(const rt::String& id) {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String::empty();
}
}  // namespace

rt::String GuidePositionVO::arrowText() const { return language(arrowTextID); }
rt::String GuidePositionVO::info() const { return language(textID); }

}  // namespace game::vo::guide
