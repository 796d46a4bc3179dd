/*
 * Reads and writes single flags, looking up server key and user on each call, and turns a standard
 * exception from either step into a log line.
 */
#include "game/module/feature/FeatureStore.h"

#include <exception>

#include "game/common/Common.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"

namespace game::module::feature {

using common::Common;
using utils::SharedObjectManager;

bool FeatureStore::isMarked(const rt::String& module, const rt::String& key) {
    try {
        return rt::toBoolean(SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), module, key, 2000));
    } catch (const std::exception& e) {
        utils::Log::print(u"FeatureStore", u"not readable:", module, key, e);
        // A failed read looks the same to the caller as a flag that was not set.
        return false;
    }
}

void FeatureStore::mark(const rt::String& module, const rt::String& key) {
    try {
        SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), module, key, true);
    } catch (const std::exception& e) {
        utils::Log::print(u"FeatureStore", u"not stored:", module, key, e);
    }
}

}  // namespace game::module::feature
