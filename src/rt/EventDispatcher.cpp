#include "rt/EventDispatcher.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

#include "rt/EventLoop.h"
#include "rt/Reflection.h"

namespace rt {

namespace {

// The capture-phase registrations of every live dispatcher, counted by event type (a handful of
// types at most): an event that does not bubble walks up its path only while some dispatcher
// captures its type. Kept for the whole run (dispatchers may go during static destruction).
struct CaptureCount {
    String type;
    std::size_t count;
};
std::vector<CaptureCount>& captureCounts() {
    static auto* counts = new std::vector<CaptureCount>();
    return *counts;
}

void countCapture(const String& type, bool added) {
    auto& counts = captureCounts();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->type != type) continue;
        if (added) {
            ++it->count;
        } else if (--it->count == 0) {
            counts.erase(it);
        }
        return;
    }
    if (added) counts.push_back({type, 1});
}

bool anyCaptureOf(const String& type) {
    for (const CaptureCount& c : captureCounts())
        if (c.type == type) return true;
    return false;
}

}  // namespace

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

std::size_t ListenerId::hash() const {
    // The member function's type is left out: equal types may have distinct type_info objects.
    std::size_t h = std::hash<const void*>()(owner_) ^ static_cast<std::size_t>(kind_);
    for (std::uint64_t word : bits_) h = h * 1099511628211u ^ std::hash<std::uint64_t>()(word);
    if (kind_ == Kind::TextKey) h = h * 1099511628211u ^ text_.hash();
    return h;
}

// ---- EventDispatcher -------------------------------------------------------------------

namespace {

// Type texts: the same buffer is the same text (the entries of one table share theirs).
[[gnu::always_inline]] inline bool sameType(const String& a, const String& b) {
    return a.data() == b.data() || a.view() == b.view();
}

constexpr std::u16string_view kEnterFrame = Event::ENTER_FRAME;
constexpr std::u16string_view kExitFrame = Event::EXIT_FRAME;

}  // namespace

EventDispatcher::EventDispatcher(Object* target) : target_(target) {}

EventDispatcher::EventDispatcher(const EventDispatcher& other) : Object(other), target_(other.target_) {}

EventDispatcher& EventDispatcher::operator=(const EventDispatcher&) { return *this; }

EventDispatcher::~EventDispatcher() {
    if (table_)
        for (const Entry& e : table_->entries)
            if (e.capture) countCapture(e.type, false);
    life_.reset();  // the Connections that still hold listeners here leave this one alone
    if (enterFrameSlot_ || exitFrameSlot_) {
        if (EventLoop* loop = EventLoop::currentIfAny()) {
            if (enterFrameSlot_) loop->removeFrameListener(this, false);
            if (exitFrameSlot_) loop->removeFrameListener(this, true);
        }
    }
}

EventDispatcher::Life EventDispatcher::lifeToken() {
    if (!life_) life_ = std::make_shared<Object>();
    return life_;
}

EventDispatcher::Table& EventDispatcher::writable() {
    if (!table_) {
        table_ = std::make_shared<Table>();
        table_->entries.reserve(4);  // the common few listeners of an object in one allocation
    } else if (table_.use_count() > 1) {
        // A running dispatch holds the table: give it its own copy.
        table_ = std::make_shared<Table>(*table_);
    }
    return *table_;
}

void EventDispatcher::frameListenersChanged(Frame frame, bool nowPresent) {
    const bool exit = frame == Frame::Exit;
    if (nowPresent) {
        EventLoop::current().addFrameListener(this, exit);
    } else if (EventLoop* loop = EventLoop::currentIfAny()) {
        loop->removeFrameListener(this, exit);
    }
}

void EventDispatcher::frameCountsChanged(const FrameCounts& before) {
    const FrameCounts now = frameCounts();
    for (Frame f : {Frame::Enter, Frame::Exit}) {
        const int k = f == Frame::Exit;
        if ((before[k] == 0) != (now[k] == 0)) frameListenersChanged(f, now[k] != 0);
    }
}

template <class P>
bool EventDispatcher::eraseEntries(P gone) {
    Table& table = writable();
    bool frames = false;
    std::erase_if(table.entries, [&](const Entry& e) {
        if (e.removed()) return true;
        if (!gone(e)) return false;
        if (e.frame != Frame::None) {
            --table.frameEntries[e.frame == Frame::Exit];
            frames = true;
        }
        if (e.capture) countCapture(e.type, false);
        return true;
    });
    table.hasDead = false;
    table.removed = 0;
    reindexTable(table);
    return frames;
}

[[gnu::noinline]] void EventDispatcher::purge() {
    const FrameCounts before = frameCounts();
    if (eraseEntries([](const Entry& e) { return e.dead(); })) frameCountsChanged(before);
}

std::size_t EventDispatcher::registrationHash(const String& type, bool capture, const ListenerId& id) {
    return (id.hash() * 1099511628211u ^ std::hash<std::u16string_view>()(type.view())) * 2 + capture;
}

std::uint32_t EventDispatcher::placeOf(const Table& table, const String& type, bool capture, const ListenerId& id) {
    const auto same = [&](const Entry& e) {
        return !e.removed() && e.capture == capture && sameType(e.type, type) && e.id == id;
    };
    if (table.entries.size() < kIndexFrom) {
        for (std::size_t i = 0; i < table.entries.size(); ++i)
            if (same(table.entries[i])) return static_cast<std::uint32_t>(i);
        return kNowhere;
    }
    auto [at, end] = table.index.equal_range(registrationHash(type, capture, id));
    for (; at != end; ++at)
        if (same(table.entries[at->second])) return at->second;
    return kNowhere;
}

void EventDispatcher::reindexTable(Table& table) {
    table.index.clear();
    table.types.clear();
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const Entry& e = table.entries[i];
        if (e.removed()) continue;
        if (std::none_of(table.types.begin(), table.types.end(), [&](const String& t) { return t.data() == e.type.data(); }))
            table.types.push_back(e.type);
        if (table.entries.size() >= kIndexFrom)
            table.index.emplace(registrationHash(e.type, e.capture, e.id), static_cast<std::uint32_t>(i));
    }
}

bool EventDispatcher::takeOut(Table& table, std::uint32_t i) {
    Entry& e = table.entries[i];
    const bool frames = e.frame != Frame::None;
    if (frames) --table.frameEntries[e.frame == Frame::Exit];
    if (e.capture) countCapture(e.type, false);
    if (table.entries.size() < kIndexFrom) {
        table.entries.erase(table.entries.begin() + i);
        return frames;
    }
    auto [at, end] = table.index.equal_range(registrationHash(e.type, e.capture, e.id));
    for (; at != end; ++at) {
        if (at->second == i) {
            table.index.erase(at);
            break;
        }
    }
    // The place keeps its priority: the entries stay in order.
    e = Entry{0, Handler(), false, false, Frame::None, e.priority, Life(), ListenerId(), String()};
    if (++table.removed * 2 > table.entries.size()) {
        std::erase_if(table.entries, [](const Entry& x) { return x.removed(); });
        table.removed = 0;
        reindexTable(table);
    }
    return frames;
}

void EventDispatcher::sortTable() {
    Table& table = writable();
    std::stable_sort(table.entries.begin(), table.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
    table.unsorted = false;
    reindexTable(table);
}

ListenerId EventDispatcher::addEventListener(const String& type, const ListenerId& id, Handler fn,
                                             bool useCapture, int priority, bool /*useWeak*/) {
    return addListener(type, id, std::move(fn), useCapture, priority, tied_);
}

ListenerId EventDispatcher::addTied(const String& type, const ListenerId& id, Handler fn,
                                    bool useCapture, int priority, Life life) {
    // A tie to an owner that is already going away registers nothing.
    if (isSet(life) && life.expired()) return id.isNull() ? ListenerId::token() : id;
    struct Restore {
        Life& slot;
        Life saved;
        ~Restore() { slot = std::move(saved); }
    } restore{tied_, std::exchange(tied_, std::move(life))};
    return addEventListener(type, id, std::move(fn), useCapture, priority, false);
}

ListenerId EventDispatcher::forwardListener(EventDispatcher& to, const String& type,
                                            const ListenerId& id, Handler fn, bool useCapture,
                                            int priority) {
    return to.addTied(type, id, std::move(fn), useCapture, priority, tied_);
}

ListenerId EventDispatcher::addListener(const String& type, const ListenerId& id, Handler fn,
                                        bool useCapture, int priority, Life life) {
    if (type.isNull()) throw TypeError(u"Error #2007: Parameter type must be non-null.", 2007);
    if (!fn) throw TypeError(u"Error #2007: Parameter listener must be non-null.", 2007);
    ListenerId key = id.isNull() ? ListenerId::token() : id;
    const bool guarded = isSet(life);
    if (guarded && life.expired()) return key;  // the owner is already going away
    const FrameCounts before = frameCounts();
    bool frames = false;
    if (table_) {
        // Dead entries a dispatch met go first.
        if (table_->hasDead) frames = eraseEntries([](const Entry& e) { return e.dead(); });
        // A dead entry is no registration: it does not block this one (its owner's address may
        // have been reused), it makes way for it.
        const std::uint32_t at = placeOf(*table_, type, useCapture, key);
        if (at != kNowhere) {
            if (!table_->entries[at].dead()) {
                if (frames) frameCountsChanged(before);
                return key;
            }
            frames = takeOut(writable(), at) || frames;
        }
    }
    Table& table = writable();
    std::vector<Entry>& entries = table.entries;
    // The type's shared text.
    String text = type;
    for (const String& t : table.types) {
        if (sameType(t, type)) {
            text = t;
            break;
        }
    }
    Frame frame = Frame::None;
    if (type.view() == kEnterFrame) frame = Frame::Enter;
    else if (type.view() == kExitFrame) frame = Frame::Exit;
    if (!entries.empty() && entries.back().priority < priority) table.unsorted = true;
    const auto match = reinterpret_cast<std::uintptr_t>(text.data()) | std::uintptr_t(useCapture);
    const auto place = static_cast<std::uint32_t>(entries.size());
    entries.push_back(Entry{match, std::move(fn), useCapture, guarded, frame, priority, std::move(life), key, text});
    if (std::none_of(table.types.begin(), table.types.end(), [&](const String& t) { return t.data() == text.data(); }))
        table.types.push_back(text);
    if (entries.size() == kIndexFrom) reindexTable(table);
    else if (entries.size() > kIndexFrom) table.index.emplace(registrationHash(text, useCapture, key), place);
    if (frame != Frame::None) {
        ++table.frameEntries[frame == Frame::Exit];
        frames = true;
    }
    if (useCapture) countCapture(type, true);
    // A frame broadcast stays joined when dead entries of its type made way for this one.
    if (frames) frameCountsChanged(before);
    return key;
}

ListenerId EventDispatcher::addEventListener(const String& type, Handler fn, bool useCapture,
                                             int priority, bool useWeak) {
    return addEventListener(type, ListenerId::token(), std::move(fn), useCapture, priority, useWeak);
}

void EventDispatcher::removeEventListener(const String& type, const ListenerId& id, bool useCapture) {
    if (!table_) return;
    // The registration goes, and with it any dead entries a dispatch met (one may carry the
    // same identity).
    const FrameCounts before = frameCounts();
    bool frames = false;
    if (table_->hasDead) frames = eraseEntries([](const Entry& e) { return e.dead(); });
    const std::uint32_t at = placeOf(*table_, type, useCapture, id);
    if (at != kNowhere) frames = takeOut(writable(), at) || frames;
    if (frames) frameCountsChanged(before);
}

bool EventDispatcher::hasEventListener(const String& type) const {
    if (!table_) return false;
    for (const Entry& e : table_->entries)
        if (!e.removed() && sameType(e.type, type) && !e.dead()) return true;
    return false;
}

bool EventDispatcher::hasEventListenerBesides(const String& type, const ListenerId& id) const {
    if (!table_) return false;
    for (const Entry& e : table_->entries)
        if (!e.removed() && sameType(e.type, type) && !e.dead() && e.id != id) return true;
    return false;
}

bool EventDispatcher::hasListenerIn(const String& type, bool capture) const {
    if (!table_) return false;
    for (const Entry& e : table_->entries)
        if (!e.removed() && e.capture == capture && sameType(e.type, type) && !e.dead()) return true;
    return false;
}

bool EventDispatcher::reachesAnyListener(const Event& event) const {
    if (hasListenerIn(event.type_, false)) return true;
    if (!event.bubbles_ && !anyCaptureOf(event.type_)) return false;
    for (const EventDispatcher* d = eventParent(); d; d = d->eventParent()) {
        if (event.bubbles_ ? d->hasEventListener(event.type_) : d->hasListenerIn(event.type_, true)) return true;
    }
    return false;
}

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

// Out of line: the loop over untied listeners stays as lean as it was.
[[gnu::noinline]] bool EventDispatcher::runGuarded(const Entry& e, Event& event) {
    std::shared_ptr<const void> keep = e.life.lock();
    if (!keep) return false;
    e.fn(event);  // the owner stays alive until its handler returns
    return true;
}

void EventDispatcher::runListeners(Event& event, bool capturePhase) {
    if (!table_) return;
    if (table_->hasDead) [[unlikely]] purge();
    if (table_->unsorted) [[unlikely]] sortTable();
    // The first listener of the type and phase; the type's others share its text's buffer.
    const std::vector<Entry>& entries = table_->entries;
    const std::size_t n = entries.size();
    std::size_t i = 0;
    while (i < n && (entries[i].capture != capturePhase || entries[i].removed() || !sameType(entries[i].type, event.type_)))
        ++i;
    if (i == n) return;
    const std::uintptr_t match = entries[i].match;
    // The dispatch runs on this snapshot; changes made by listeners copy the table. Nothing
    // below touches this object after the first handler: a handler may destroy it.
    std::shared_ptr<Table> snapshot = table_;
    for (; i < n; ++i) {
        const Entry& e = snapshot->entries[i];
        if (e.match != match) continue;
        if (!e.guarded) {
            e.fn(event);
        } else if (!runGuarded(e, event)) {
            snapshot->hasDead = true;
            continue;
        }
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

    // No phase would run a listener (adding a child to a deep tree, most often; or a stage
    // event that does not bubble, whose ancestors listen for it only at themselves): the path
    // is never made; the event ends as a walk would leave it.
    if (!reachesAnyListener(event)) {
        event.phase_ = event.bubbles_ ? Event::BUBBLING_PHASE : Event::AT_TARGET;
        return !event.defaultPrevented_;
    }

    // The path, parent first, in place for the usual depths of a display list.
    struct Hop {
        EventDispatcher* d = nullptr;
        std::shared_ptr<Object> keep;
    };
    struct Path {
        std::array<Hop, 16> near;
        std::vector<Hop> far;
        std::size_t n = 0;
        void push(EventDispatcher* d) {
            Hop h{d, d->weak_from_this().lock()};
            if (n < near.size()) near[n] = std::move(h);
            else far.push_back(std::move(h));
            ++n;
        }
        Hop& operator[](std::size_t i) { return i < near.size() ? near[i] : far[i - near.size()]; }
    } path;
    for (EventDispatcher* p = parent; p; p = p->eventParent()) path.push(p);

    event.phase_ = Event::CAPTURING_PHASE;
    for (std::size_t i = path.n; i-- > 0 && !event.stopped_;) {
        EventDispatcher* d = path[i].d;
        event.currentTarget_ = d->eventTarget();
        d->runListeners(event, true);
    }
    if (!event.stopped_) {
        event.phase_ = Event::AT_TARGET;
        event.currentTarget_ = target;
        runListeners(event, false);
    }
    if (event.bubbles_) {
        event.phase_ = Event::BUBBLING_PHASE;
        for (std::size_t i = 0; i < path.n && !event.stopped_; ++i) {
            EventDispatcher* d = path[i].d;
            event.currentTarget_ = d->eventTarget();
            d->runListeners(event, false);
        }
    }
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace rt
