/*
 * Reads the two scales of the `tab` element once, in the constructor, and publishes them to
 * reflection under the same names.
 */
#include "game/vo/feature/FeatureViewTabSettingVO.h"

#include "rt/XML.h"

namespace game::vo::feature {

RT_DEFINE_CLASS(FeatureViewTabSettingVO, "game.vo.feature.FeatureViewTabSettingVO") {
    c.var(u"scaleX", &FeatureViewTabSettingVO::scaleX).var(u"scaleY", &FeatureViewTabSettingVO::scaleY).constructible();
}

FeatureViewTabSettingVO::FeatureViewTabSettingVO(const rt::Ref<rt::XML>& xml) {
    // Without an element both scales stay 0.
    if (!xml) return;
    scaleX = rt::toNumber(xml->attribute(u"scaleX"));
    scaleY = rt::toNumber(xml->attribute(u"scaleY"));
}

}  // namespace game::vo::feature
