#pragma once
// The feature switches: the feature ids shown and activated, replaced by every reply's "uiconfig".
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class FeatureModelLocator : public rt::Object, public rt::Singleton<FeatureModelLocator> {
    RT_CLASS(FeatureModelLocator, rt::Object)
public:
    explicit FeatureModelLocator(Token);

    rt::Ref<rt::Array> shows;
    rt::Ref<rt::Array> activations;

    // Whether either list holds the id.
    bool isShowFeature(std::uint32_t featureName) const;
    // Whether shows holds the governor investment (34).
    bool isMainUIShowInvest() const;
};

}  // namespace game::model
