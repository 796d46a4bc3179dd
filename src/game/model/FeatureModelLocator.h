#pragma once
// The feature switches: the feature ids shown and activated, replaced by every reply's "uiconfig".
#include <cstdint>

#include "rt/Reflection.h"

namespace rt {
class Array;
}

namespace game::model {

class FeatureModelLocator : public rt::Object {
    RT_CLASS(FeatureModelLocator, rt::Object)
    class Private;

public:
    static FeatureModelLocator& getInstance();
    // Fails with "Singleton Class" without the token that only getInstance makes.
    explicit FeatureModelLocator(const Private* access);
    ~FeatureModelLocator() override;

    rt::Ref<rt::Array> shows;
    rt::Ref<rt::Array> activations;

    // Whether either list holds the id.
    bool isShowFeature(std::uint32_t featureName) const;
    // Whether shows holds the governor investment (34).
    bool isMainUIShowInvest() const;
};

}  // namespace game::model
