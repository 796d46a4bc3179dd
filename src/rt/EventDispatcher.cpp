#include "rt/EventDispatcher.h"

#include <algorithm>
#include <atomic>
#include <string_view>

#include "rt/EventLoop.h"
#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(EventDispatcher, "flash.events.EventDispatcher") { c.constructible(); }

// ---- ListenerId ------------------------------------------------------------------------

ListenerId ListenerId::key(const void* owner, const String& key) {
    ListenerId id;
    id.kind_ = Kind::TextKey;
    id.owner_ = owner;
    id.text_ = key.isNull() ? String::empty() : key;
    return id;
}

ListenerId ListenerId::key(const void* owner, std::int64_t key) {
    ListenerId id;
    id.kind_ = Kind::IntKey;
    id.owner_ = owner;
    std::memcpy(id.bits_, &key, sizeof key);
    return id;
}

ListenerId ListenerId::token() {
    static std::atomic<std::uint64_t> next{1};
    std::uint64_t n = next.fetch_add(1, std::memory_order_relaxed);
    ListenerId id;
    id.kind_ = Kind::Token;
    std::memcpy(id.bits_, &n, sizeof n);
    return id;
}

bool operator==(const ListenerId& a, const ListenerId& b) {
    if (a.kind_ != b.kind_ || a.owner_ != b.owner_) return false;
    if (a.tag_ != b.tag_ && (!a.tag_ || !b.tag_ || *a.tag_ != *b.tag_)) return false;
    if (std::memcmp(a.bits_, b.bits_, ListenerId::kBits) != 0) return false;
    return a.kind_ != ListenerId::Kind::TextKey || a.text_.view() == b.text_.view();
}

// ---- EventDispatcher -------------------------------------------------------------------

namespace {

bool isType(const String& type, const char16_t* literal) {
    return type.view() == std::u16string_view(literal);
}

}  // namespace

EventDispatcher::EventDispatcher(Object* target) : target_(target) {}

EventDispatcher::EventDispatcher(const EventDispatcher& other) : Object(other), target_(other.target_) {}

EventDispatcher& EventDispatcher::operator=(const EventDispatcher&) { return *this; }

EventDispatcher::~EventDispatcher() {
    if (enterFrameSlot_ || exitFrameSlot_) {
        if (EventLoop* loop = EventLoop::currentIfAny()) {
            if (enterFrameSlot_) loop->removeFrameListener(this, false);
            if (exitFrameSlot_) loop->removeFrameListener(this, true);
        }
    }
}

EventDispatcher::TypeSlot* EventDispatcher::findSlot(const String& type) {
    std::u16string_view t = type.view();
    for (TypeSlot& s : slots_)
        if (s.type.view() == t) return &s;
    return nullptr;
}

const EventDispatcher::TypeSlot* EventDispatcher::findSlot(const String& type) const {
    return const_cast<EventDispatcher*>(this)->findSlot(type);
}

ListenerId EventDispatcher::addEventListener(const String& type, const ListenerId& id, Handler fn,
                                             bool useCapture, int priority, bool /*useWeak*/) {
    if (type.isNull()) throw TypeError(u"Error #2007: Parameter type must be non-null.", 2007);
    if (!fn) throw TypeError(u"Error #2007: Parameter listener must be non-null.", 2007);
    ListenerId key = id.isNull() ? ListenerId::token() : id;
    TypeSlot* slot = findSlot(type);
    bool fresh = false;
    if (!slot) {
        slots_.push_back(TypeSlot{type, std::make_shared<List>()});
        slot = &slots_.back();
        fresh = true;
    } else {
        for (const Entry& e : *slot->list)
            if (e.capture == useCapture && e.id == key) return key;
        // A running dispatch holds the list: give it its own copy.
        if (slot->list.use_count() > 1) slot->list = std::make_shared<List>(*slot->list);
    }
    List& list = *slot->list;
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const Entry& e) { return e.priority < priority; });
    list.insert(pos, Entry{key, std::move(fn), priority, useCapture});
    if (fresh) frameListenersChanged(type, true);
    return key;
}

ListenerId EventDispatcher::addEventListener(const String& type, Handler fn, bool useCapture,
                                             int priority, bool useWeak) {
    return addEventListener(type, ListenerId::token(), std::move(fn), useCapture, priority, useWeak);
}

void EventDispatcher::removeEventListener(const String& type, const ListenerId& id, bool useCapture) {
    TypeSlot* slot = findSlot(type);
    if (!slot) return;
    const List& cur = *slot->list;
    auto it = std::find_if(cur.begin(), cur.end(), [&](const Entry& e) {
        return e.capture == useCapture && e.id == id;
    });
    if (it == cur.end()) return;
    if (cur.size() == 1) {
        String t = slot->type;
        slots_.erase(slots_.begin() + (slot - slots_.data()));
        frameListenersChanged(t, false);
        return;
    }
    auto index = it - cur.begin();
    if (slot->list.use_count() > 1) slot->list = std::make_shared<List>(cur);
    slot->list->erase(slot->list->begin() + index);
}

void EventDispatcher::frameListenersChanged(const String& type, bool nowPresent) {
    bool enter = isType(type, Event::ENTER_FRAME);
    if (!enter && !isType(type, Event::EXIT_FRAME)) return;
    if (nowPresent) {
        EventLoop::current().addFrameListener(this, !enter);
    } else if (EventLoop* loop = EventLoop::currentIfAny()) {
        loop->removeFrameListener(this, !enter);
    }
}

bool EventDispatcher::hasEventListener(const String& type) const { return findSlot(type) != nullptr; }

bool EventDispatcher::willTrigger(const String& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::throwEventCoercion(const Event& e, const ClassInfo& to) {
    throw TypeError(String(u"Error #1034: Type Coercion failed: cannot convert ") +
                        e.classInfo().qualifiedName() + String(u"@") + e.type() +
                        String(u" to ") + to.name() + String(u"."),
                    1034);
}

void EventDispatcher::runListeners(Event& event, bool capturePhase) {
    TypeSlot* slot = findSlot(event.type_);
    if (!slot) return;
    // The dispatch runs on this snapshot; changes made by listeners copy the list.
    std::shared_ptr<List> snapshot = slot->list;
    for (const Entry& e : *snapshot) {
        if (e.capture != capturePhase) continue;
        e.fn(event);
        if (event.stoppedImmediate_) break;
    }
}

bool EventDispatcher::dispatchEvent(const Ref<Event>& event) {
    if (!event) throw TypeError(u"Error #2007: Parameter event must be non-null.", 2007);
    return dispatchEvent(*event);
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.target_) {
        // Already dispatched once: the listeners here get a fresh copy.
        Ref<Event> copy = event.clone();
        return dispatchOne(*copy);
    }
    return dispatchOne(event);
}

void EventDispatcher::dispatchAtTarget(Event& event) {
    Object* target = eventTarget();
    event.beginDispatch(target);
    event.currentTarget_ = target;
    runListeners(event, false);
    event.currentTarget_ = nullptr;
}

bool EventDispatcher::dispatchOne(Event& event) {
    // Objects on the path stay alive for the whole dispatch, even if a listener drops them.
    std::shared_ptr<Object> keepSelf = weak_from_this().lock();
    Object* target = eventTarget();
    event.beginDispatch(target);

    EventDispatcher* parent = eventParent();
    if (!parent) {
        event.currentTarget_ = target;
        runListeners(event, false);
        event.currentTarget_ = nullptr;
        return !event.defaultPrevented_;
    }

    struct Hop {
        EventDispatcher* d;
        std::shared_ptr<Object> keep;
    };
    std::vector<Hop> path;
    for (EventDispatcher* p = parent; p; p = p->eventParent()) path.push_back(Hop{p, p->weak_from_this().lock()});

    event.phase_ = Event::CAPTURING_PHASE;
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it) {
        event.currentTarget_ = it->d->eventTarget();
        it->d->runListeners(event, true);
    }
    if (!event.stopped_) {
        event.phase_ = Event::AT_TARGET;
        event.currentTarget_ = target;
        runListeners(event, false);
    }
    if (event.bubbles_) {
        event.phase_ = Event::BUBBLING_PHASE;
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it) {
            event.currentTarget_ = it->d->eventTarget();
            it->d->runListeners(event, false);
        }
    }
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace rt
