#include "game/utils/debug/DebugManager.h"

#include "rt/Array.h"
#include "rt/Singletons.h"

namespace game::utils::debug {

RT_DEFINE_CLASS(DebugManager, "game.utils.debug.DebugManager") {
    c.getter(u"debugData", &DebugManager::debugData);
}

struct DebugManager::Private {};

rt::Ref<DebugManager> DebugManager::getInstance() {
    return rt::Singletons::instance<DebugManager>([] {
        Private token;
        return rt::make<DebugManager>(&token);
    });
}

DebugManager::DebugManager(const Private* access) : _debugData(rt::make<rt::Array>()) {
    if (!access) throw rt::Error(u"Singleton Class");
}

void DebugManager::addDebug(const rt::String& value) {
    if (_debugData->length() >= kMaxLines) _debugData->shift();
    _debugData->push(value);
}

}  // namespace game::utils::debug
