/*
 * Keeps one shared entry per registered sprite in a registry held by the singletons, and runs a
 * drag around the entry's dragging flag. A press on the sprite calls start, which leaves the
 * movement to Sprite::startDrag and adds two stage listeners. The release, stopDrag, unregister or
 * a failed check in the move listener leads to end, which undoes this. Listeners hold the entry
 * weakly, so the registry's list is what keeps it alive between calls.
 */
#include "rt/kit/DragManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace rt::kit {

namespace {

struct Entry {
    Sprite* sprite = nullptr;
    // Tells whether sprite may still be dereferenced; the raw pointer alone would dangle once the
    // sprite is destroyed.
    std::weak_ptr<Object> life;
    DragManager::Options options;
    bool dragging = false;
    Connections press;  // on the sprite
    Connections drag;   // on the stage, during a drag
};

struct Registry : Object {
    std::vector<std::shared_ptr<Entry>> entries;
};

std::vector<std::shared_ptr<Entry>>& entries() {
    return Singletons::instance<Registry>([] { return make<Registry>(); })->entries;
}

// Drops the registrations of sprites that are gone.
void purge() {
    auto& all = entries();
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& e) { return e->life.expired(); }), all.end());
}

// Comparing addresses is not enough: a new object may be allocated where a destroyed sprite was,
// so expired entries are passed over.
std::shared_ptr<Entry> find(const DisplayObject* obj) {
    for (const auto& e : entries())
        if (e->sprite == obj && !e->life.expired()) return e;
    return nullptr;
}

// Ends the drag of the entry (if any); onStop only when asked.
void end(const std::shared_ptr<Entry>& e, bool notify) {
    if (!e->dragging) return;
    // Cleared before onStop runs, so a stopDrag call from inside the callback finds no drag to
    // end.
    e->dragging = false;
    e->drag.clear();
    auto keep = e->life.lock();
    if (!keep) return;
    e->sprite->stopDrag();
    if (notify && e->options.onStop) {
        auto onStop = e->options.onStop;
        onStop();
    }
}

void start(const std::weak_ptr<Entry>& weak) {
    auto e = weak.lock();
    if (!e || e->dragging) return;
    // Together with e this holds sprite and entry until the function returns, even if onStart
    // unregisters the sprite or drops its last other owner.
    auto keep = e->life.lock();
    if (!keep || !e->sprite->stagePtr() || !Stage::exists()) return;
    Stage& stage = *Stage::getInstance();
    e->dragging = true;
    e->sprite->startDrag(e->options.lockCenter, e->options.bounds);
    const Sprite* owner = e->sprite;
    e->drag.add(stage, MouseEvent::MOUSE_MOVE, owner, u"dragManager.move", [weak](Event&) {
        auto e = weak.lock();
        if (!e || !e->dragging) return;
        if (e->life.expired() || !e->sprite->isDragging()) {
            // Gone, or another drag took over.
            end(e, false);
            purge();
            return;
        }
        if (e->options.onMove) {
            auto onMove = e->options.onMove;
            onMove();
        }
    });
    e->drag.add(stage, MouseEvent::MOUSE_UP, owner, u"dragManager.up", [weak](Event&) {
        if (auto e = weak.lock()) end(e, true);
        purge();
    });
    if (e->options.onStart) {
        auto onStart = e->options.onStart;
        onStart();
    }
}

}  // namespace

void DragManager::register_(const Ref<Sprite>& sprite, Options options) {
    if (!sprite) return;
    // Has to precede the new entry: find returns the first match only, and a leftover entry would
    // still listen for presses.
    unregister(sprite);
    auto e = std::make_shared<Entry>();
    e->sprite = sprite.get();
    e->life = sprite->weak_from_this();
    e->options = std::move(options);
    // A shared pointer in the listener would form a cycle, entry to press to entry, and the entry
    // would outlive its removal from the list.
    std::weak_ptr<Entry> weak = e;
    e->press.add(*sprite, MouseEvent::MOUSE_DOWN, [weak](Event&) { start(weak); });
    entries().push_back(std::move(e));
}

void DragManager::stopDrag(const Ref<DisplayObject>& obj) {
    purge();
    if (auto e = find(obj.get())) end(e, true);
}

void DragManager::unregister(const Ref<DisplayObject>& obj) {
    purge();
    auto e = find(obj.get());
    if (!e) return;
    end(e, false);
    auto& all = entries();
    all.erase(std::remove(all.begin(), all.end(), e), all.end());
}

bool DragManager::isRegistered(const DisplayObject& obj) { return static_cast<bool>(find(&obj)); }

Ref<Rectangle> DragManager::bounds(const DisplayObject& obj) {
    auto e = find(&obj);
    return e ? e->options.bounds : nullptr;
}

bool DragManager::isDragging(const DisplayObject& obj) {
    auto e = find(&obj);
    return e && e->dragging;
}

}  // namespace rt::kit
