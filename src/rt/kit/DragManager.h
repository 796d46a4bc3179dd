#pragma once
// The display kit's drag manager: a registered sprite is dragged from a mouse press on it (or
// on anything inside it) until the release anywhere on the stage, its position clamped to its
// bounds (in its parent's space).
//
//   kit::DragManager::register_(map, {.bounds = make<Rectangle>(-144, -160, 144, 160),
//                                      .onMove = [] { ... }});
//   kit::DragManager::stopDrag(map);     // ends a drag under way (nothing otherwise)
//   kit::DragManager::unregister(map);   // no further drags; a drag under way ends
//   kit::DragManager::bounds(map);       // the area it is dragged in (a reach check pans it)
//
// The sprite itself moves ("direct" dragging, no separate drag target): it is the sprite the
// runtime drags (Sprite::startDrag), keeping its offset to the pointer, or with its origin on
// the pointer when lockCenter. onStart runs as a drag starts, onMove after each pointer move
// during it, onStop as it ends (release or stopDrag); none is needed. Registering a sprite
// again replaces its registration (a drag under way ends first, without onStop).
//
// Listeners: on the sprite's MOUSE_DOWN while it is registered; on the stage's MOUSE_MOVE and
// MOUSE_UP only during a drag, tied to the sprite's life. A sprite destroyed while registered or
// in a drag is harmless: its registration and stage listeners go with it (dropped at the next
// stage event at the latest). The registrations go at every singleton reset.
#include <functional>

#include "rt/Forward.h"
#include "rt/Object.h"

namespace rt::kit {

struct DragOptions {
    // The area the sprite's x and y stay in; null: anywhere.
    Ref<Rectangle> bounds{};
    std::function<void()> onStart{}, onMove{}, onStop{};
    bool lockCenter = false;
};

class DragManager {
public:
    DragManager() = delete;
    using Options = DragOptions;

    // ("register" is a keyword.)
    static void register_(const Ref<Sprite>& sprite, Options options = {});
    static void stopDrag(const Ref<DisplayObject>& obj);
    static void unregister(const Ref<DisplayObject>& obj);

    static bool isRegistered(const DisplayObject& obj);
    // The area the registered sprite's x and y stay in; null when it is not registered or may
    // go anywhere.
    static Ref<Rectangle> bounds(const DisplayObject& obj);
    static bool isDragging(const DisplayObject& obj);
};

}  // namespace rt::kit
