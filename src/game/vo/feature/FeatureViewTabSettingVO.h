#pragma once
// The tab settings of the feature layout document (its `tab` element): the scales of the
// markers over window tabs, as configured (not halved).
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::feature {

class FeatureViewTabSettingVO : public rt::Object {
    RT_CLASS(FeatureViewTabSettingVO, rt::Object)
public:
    explicit FeatureViewTabSettingVO(const rt::Ref<rt::XML>& xml = nullptr);

    double scaleX = 0;
    double scaleY = 0;
};

}  // namespace game::vo::feature
