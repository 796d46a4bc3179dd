#pragma once
// The flags the feature gating keeps in the player's local store (SharedObjectManager, under
// the server key Common::sharedObjectKey and the user Common::uid): module "feature" holds the
// acknowledged view keys, module "featureMovie" the keys whose unlock movie was seen; the value
// true marks a key. A store that cannot be used (no server or user yet) reads as "not marked"
// and a write to it is dropped, each with a log line.
#include "rt/String.h"

namespace game::module::feature {

class FeatureStore {
public:
    static constexpr const char16_t* FEATURE = u"feature";
    static constexpr const char16_t* FEATURE_MOVIE = u"featureMovie";

    FeatureStore() = delete;

    // Whether the store holds a truthy value under module and key (read with a 2000 ms cache).
    static bool isMarked(const rt::String& module, const rt::String& key);
    // Stores true under module and key (written by the store's timer).
    static void mark(const rt::String& module, const rt::String& key);
};

}  // namespace game::module::feature
