#pragma once
// The feature ids the server unlocks (FeatureModelLocator). So far the one the first entry
// asks about.
#include <cstdint>

namespace game::module::feature {

class FeatureName {
public:
    FeatureName() = delete;

    static constexpr std::uint32_t ASSISTANT_GAMES = 57;
};

}  // namespace game::module::feature
