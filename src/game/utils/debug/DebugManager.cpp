/*
 * Keeps a bounded list of text lines for later reading.
 */
#include "game/utils/debug/DebugManager.h"

#include "rt/Array.h"

namespace game::utils::debug {

RT_DEFINE_CLASS(DebugManager, "game.utils.debug.DebugManager") {
    c.getter(u"debugData", &DebugManager::debugData);
}

DebugManager::DebugManager(Token) : _debugData(rt::make<rt::Array>()) {}

void DebugManager::addDebug(const rt::String& value) {
    // Making room before the push keeps a full list at 1000 lines.
    if (_debugData->length() >= kMaxLines) _debugData->shift();
    _debugData->push(value);
}

}  // namespace game::utils::debug
