#pragma once
// The display list's event types, made once for DisplayObject and DisplayObjectContainer (an
// event shares its type's buffer, so a dispatch on every add or remove copies no text).
#include "rt/Event.h"

namespace rt::displayList {

inline const String& addedType() {
    static const String type = Event::ADDED;
    return type;
}
inline const String& removedType() {
    static const String type = Event::REMOVED;
    return type;
}
inline const String& addedToStageType() {
    static const String type = Event::ADDED_TO_STAGE;
    return type;
}
inline const String& removedFromStageType() {
    static const String type = Event::REMOVED_FROM_STAGE;
    return type;
}

}  // namespace rt::displayList
