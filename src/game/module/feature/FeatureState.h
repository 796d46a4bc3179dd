#pragma once
// Whether a feature is locked, for the parts that need nothing else of the feature gating
// (defined in FeatureManager.cpp).
#include "rt/String.h"

namespace game::module::feature {

// The key's state is FeatureManager::HIDE (also for a key without a state).
bool isHidden(const rt::String& key);

}  // namespace game::module::feature
