#pragma once
// Synchronous event dispatch with listener identity.
//
// A listener is a callable plus an identity, so it can be removed as it was added:
//
//   // a member function (identity = owner + member function); the handler may take the
//   // concrete event class, which is checked on delivery (a mismatch throws TypeError 1034)
//   timer->on(TimerEvent::TIMER, this, &Panel::onTick);
//   timer->off(TimerEvent::TIMER, this, &Panel::onTick);
//
//   // a callable under a key (identity = owner + key, a text or an integer)
//   model->addEventListener(Event::CHANGE, this, u"refresh", [this](Event&) { refresh(); });
//   model->removeEventListener(Event::CHANGE, ListenerId::key(this, u"refresh"));
//
//   // an anonymous callable: the identity is the returned token
//   ListenerId id = loader->addEventListener(Event::COMPLETE, [](Event& e) { ... });
//   loader->removeEventListener(Event::COMPLETE, id);
//
// Rules: higher priority first, then registration order; the same (type, identity, capture)
// is not added twice (the first registration and its priority stay); adding or removing
// listeners during a dispatch does not change that dispatch (a listener removed meanwhile
// still runs in it, one added meanwhile runs from the next dispatch), except that a listener
// whose owner is gone never runs (see Lifetime); a listener's exception leaves dispatchEvent
// to its caller.
//
// Lifetime: an object that goes away leaves no listener behind.
//   - A listener on a live owner is tied to it. When on() or the owner + key form is given an
//     owner that is an Object held by a Ref (weak_from_this() is set, which it is not yet in
//     the owner's constructor), the listener holds the owner weakly: once the owner is gone
//     the listener is skipped, even in a dispatch under way, and dropped; hasEventListener and
//     willTrigger do not count it. The owner is kept alive while its own handler runs, so a
//     handler may drop the last reference to its owner.
//   - An owner that registers from its constructor, is not held by a Ref, or listens through
//     an anonymous callable holds an rt::Connections member (rt/Connections.h): it registers
//     the listeners and removes every one it still holds when it is cleared or destroyed. An
//     on() or owner + key registration whose owner is an Object not held by a Ref (on another
//     dispatcher than itself) is reported (rt/Untied.h; the test main fails the running
//     test), since nothing would untie it.
//   - A view owns its listeners on the stage and on shared dispatchers (the named channels,
//     model objects, timers, loaders): it registers them through its Connections, never with
//     a bare `this` that nobody removes.
//   - Anything else (an owner that is no Object) holds a plain `this`: its owner removes it
//     before going away. A callback handed elsewhere holds its owner through rt::weakly
//     (rt/Weakly.h). Never capture a shared_ptr/Ref to the owner itself (it would never go away).
//
// Capture and bubbling follow eventParent() (null here; the display list overrides it):
// capture listeners of the ancestors root first, then the target's own non-capture listeners,
// then, for a bubbling event, the ancestors' non-capture listeners parent first.
//
// ENTER_FRAME and EXIT_FRAME listeners register the dispatcher with the event loop's frame
// broadcast, whether or not it is on the display list; the registration ends with the last
// such listener (one of a gone owner is dropped by the next frame at the latest) or the
// dispatcher's destruction.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Untied.h"

namespace rt {

class Connections;

class ListenerId {
public:
    ListenerId() = default;

    // owner + member function (any member pointer type).
    template <class C, class M>
    static ListenerId member(const void* owner, M C::*fn) {
        static_assert(sizeof(fn) <= kBits, "member pointer too large");
        ListenerId id;
        id.kind_ = Kind::Member;
        id.owner_ = owner;
        id.tag_ = &typeid(fn);
        std::memcpy(id.bits_, &fn, sizeof(fn));
        return id;
    }
    // owner + text key.
    static ListenerId key(const void* owner, const String& key);
    // owner + integer key.
    static ListenerId key(const void* owner, std::int64_t key);
    // A fresh identity, equal only to itself and its copies (never reused within a run).
    static ListenerId token();

    bool isNull() const { return kind_ == Kind::None; }
    const void* owner() const { return owner_; }

    friend bool operator==(const ListenerId& a, const ListenerId& b);
    friend bool operator!=(const ListenerId& a, const ListenerId& b) { return !(a == b); }
    // Equal identities hash alike.
    std::size_t hash() const;

private:
    enum class Kind : std::uint8_t { None, Member, TextKey, IntKey, Token };
    static constexpr std::size_t kBits = 16;
    Kind kind_ = Kind::None;
    const void* owner_ = nullptr;
    const std::type_info* tag_ = nullptr;
    std::uint64_t bits_[kBits / sizeof(std::uint64_t)] = {};  // words: copied as words
    String text_;
};

class EventDispatcher : public Object {
    RT_CLASS(EventDispatcher, Object)
public:
    using Handler = std::function<void(Event&)>;

    // target: the object events name as their target (a wrapping dispatcher); null = this.
    explicit EventDispatcher(Object* target = nullptr);
    // A copy has no listeners and is not registered for frames.
    EventDispatcher(const EventDispatcher& other);
    EventDispatcher& operator=(const EventDispatcher&);
    ~EventDispatcher() override;

    // The full form: an identity and a handler (not tied to the identity's owner). Returns the
    // identity. useWeak is accepted and has no effect (no listener holds its owner strongly).
    // Every add overload (on, the keyed and anonymous forms) ends in this call and every remove
    // overload (off, the keyed form) in removeEventListener below, so a widget that routes a
    // type elsewhere overrides these two. An owner-tied add passes its owner through the call
    // (tiedOwner() inside it); an override that registers on another dispatcher keeps the tie
    // with forwardListener.
    virtual ListenerId addEventListener(const String& type, const ListenerId& id, Handler fn,
                                        bool useCapture = false, int priority = 0,
                                        bool useWeak = false);
    // An anonymous handler; the returned token removes it.
    ListenerId addEventListener(const String& type, Handler fn, bool useCapture = false,
                                int priority = 0, bool useWeak = false);
    // A handler under (owner, key); key is a text or an integer. Tied to an owner that is a
    // live shared Object (see Lifetime).
    template <class K>
        requires(std::is_convertible_v<K, String> || std::is_integral_v<K>)
    ListenerId addEventListener(const String& type, const void* owner, const K& key, Handler fn,
                                bool useCapture = false, int priority = 0, bool useWeak = false) {
        return addEventListener(type, keyId(owner, key), std::move(fn), useCapture, priority,
                                useWeak);
    }
    template <class O, class K>
        requires(std::is_base_of_v<Object, O> &&
                 (std::is_convertible_v<K, String> || std::is_integral_v<K>))
    ListenerId addEventListener(const String& type, const O* owner, const K& key, Handler fn,
                                bool useCapture = false, int priority = 0,
                                bool /*useWeak*/ = false) {
        return addTied(type, keyId(owner, key), std::move(fn), useCapture, priority,
                       tiedLife(owner));
    }
    // Removing a listener that is not registered does nothing.
    virtual void removeEventListener(const String& type, const ListenerId& id,
                                     bool useCapture = false);
    template <class K>
        requires(std::is_convertible_v<K, String> || std::is_integral_v<K>)
    void removeEventListener(const String& type, const void* owner, const K& key,
                             bool useCapture = false) {
        removeEventListener(type, keyId(owner, key), useCapture);
    }

    // A member function of owner; E is Event or a subclass (checked on each delivery). Tied to
    // an owner that is a live shared Object (see Lifetime).
    template <class O, class C, class E>
    ListenerId on(const String& type, O* owner, void (C::*fn)(E&), bool useCapture = false,
                  int priority = 0) {
        C* obj = static_cast<C*>(owner);
        return addTied(type, ListenerId::member<C>(obj, fn), memberHandler(owner, fn), useCapture,
                       priority, tiedLife(owner));
    }
    template <class O, class C, class E>
    void off(const String& type, O* owner, void (C::*fn)(E&), bool useCapture = false) {
        removeEventListener(type, ListenerId::member<C>(static_cast<C*>(owner), fn), useCapture);
    }

    // Any listener for type on this object (either phase); listeners of owners that are gone
    // do not count.
    bool hasEventListener(const String& type) const;
    // Any listener for type on this object (either phase) but the registration under id.
    bool hasEventListenerBesides(const String& type, const ListenerId& id) const;
    // A listener for type on this object or on an ancestor (eventParent chain).
    bool willTrigger(const String& type) const;

    // Dispatches the event (a clone of it when it was dispatched before). Returns false when
    // a listener called preventDefault on a cancelable event.
    bool dispatchEvent(const Ref<Event>& event);
    bool dispatchEvent(Event& event);

    // The parent for capture and bubbling (the display list overrides it).
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // The object events from this dispatcher name as their target.
    Object* eventTarget() { return target_ ? target_ : this; }

    // Delivers event to this object's own listeners only, at target (the loop's frame
    // broadcast; the event is reset for the delivery, it is not cloned).
    void dispatchAtTarget(Event& event);

protected:
    // What keeps a listener valid: the owner (a tied listener) or a Connections (see there).
    // (Of Object, the type weak_from_this gives: a weak_ptr converted to another type is locked
    // on the way. The tokens that are no owner are bare Objects.)
    using Life = std::weak_ptr<Object>;
    // Inside addEventListener: the owner the registration is tied to (empty for an untied one).
    const Life& tiedOwner() const { return tied_; }
    // Registers on `to` with the tie of the registration in progress (for overrides that route
    // a type to another dispatcher).
    ListenerId forwardListener(EventDispatcher& to, const String& type, const ListenerId& id,
                               Handler fn, bool useCapture, int priority);

private:
    friend class EventLoop;
    friend class Connections;
    // A live listener for type in one phase (capture or not) on this object.
    bool hasListenerIn(const String& type, bool capture) const;
    // Whether a dispatch of event from here would run any listener: the target's own
    // non-capture listeners, the ancestors' capture listeners and, when it bubbles, theirs.
    bool reachesAnyListener(const Event& event) const;
    // Runs the virtual add with the owner's tie in force.
    ListenerId addTied(const String& type, const ListenerId& id, Handler fn, bool useCapture,
                       int priority, Life life);
    // Set at all (an expired life is set; a default one is not).
    static bool isSet(const Life& life) {
        return life.owner_before(Life()) || Life().owner_before(life);
    }
    // The frame broadcasts a listener's type joins (see EventLoop).
    enum class Frame : std::uint8_t { None, Enter, Exit };
    using FrameCounts = std::array<std::uint32_t, 2>;  // Enter, Exit
    struct Entry {  // what a dispatch reads comes first
        // The type text's buffer with the capture flag in its low bit (the units are 2-aligned):
        // a dispatch compares this one word. The table's entries of a type share one buffer.
        std::uintptr_t match = 0;
        Handler fn;
        bool capture = false;
        bool guarded = false;  // runs only while life is alive (and keeps it alive meanwhile)
        Frame frame = Frame::None;
        int priority = 0;
        Life life;             // set when guarded
        ListenerId id;
        String type;           // holds the buffer
        bool dead() const { return guarded && life.expired(); }
        // A place left by a removed registration (no handler, no type): nothing finds it.
        bool removed() const { return !fn; }
    };
    // Every listener of this object, of all types, in dispatch order (higher priority first,
    // then registration) unless `unsorted`. One table per object keeps a registration at one
    // entry in one buffer; it is shared with running dispatches (copy on write). Adding and
    // removing cost the same however many listeners there are: an add appends (a higher
    // priority than the last entry's marks the table unsorted, sorted before its next dispatch),
    // a large table finds a registration through its index, and a removal from it leaves a
    // removed place, the places being closed up once they are half the table.
    struct Table {
        std::vector<Entry> entries;
        FrameCounts frameEntries{};  // entries of ENTER_FRAME, EXIT_FRAME
        bool hasDead = false;   // a dispatch skipped a dead entry: purge before the next one
        bool unsorted = false;  // an entry came after one of a lower priority
        std::uint32_t removed = 0;  // removed places among the entries
        // The shared text of each type (the entries of a type share its buffer).
        std::vector<String> types;
        // From kIndexFrom entries on: the places by their registration's hash.
        std::unordered_multimap<std::size_t, std::uint32_t> index;
    };
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr std::uint32_t kNowhere = ~std::uint32_t(0);

    // The owner's life when it is a live shared Object (empty otherwise: an untied listener).
    template <class O>
    static Life ownerLife(const O* owner) {
        if constexpr (std::is_base_of_v<Object, O>) {
            if (owner) {
                // The non-const form: the const one converts (and so locks) the weak_ptr.
                return const_cast<Object*>(static_cast<const Object*>(owner))->weak_from_this();
            }
        }
        return {};
    }
    // ownerLife for on() and the owner + key form: an Object owner that is not held by a Ref
    // (in its constructor) is reported (rt/Untied.h), since nothing would untie its listener,
    // unless it listens on itself (the listener goes with it).
    template <class O>
    Life tiedLife(const O* owner) const {
        Life life = ownerLife(owner);
        if constexpr (std::is_base_of_v<Object, O>) {
            if (owner && !isSet(life) && static_cast<const Object*>(owner) != static_cast<const Object*>(this))
                reportUntied("on()", typeid(O));
        }
        return life;
    }
    template <class O, class C, class E>
    static Handler memberHandler(O* owner, void (C::*fn)(E&)) {
        static_assert(std::is_base_of_v<C, O>, "the member function must belong to the owner");
        static_assert(std::is_base_of_v<Event, std::remove_const_t<E>>, "handlers take an event");
        C* obj = static_cast<C*>(owner);
        return Handler([obj, fn](Event& e) { (obj->*fn)(eventAs<E>(e)); });
    }
    // Every add ends here. A listener with a non-empty life runs only while it is alive.
    ListenerId addListener(const String& type, const ListenerId& id, Handler fn, bool useCapture,
                           int priority, Life life);
    // The token a Connections watches to know this dispatcher is still there (made on first
    // use, expired when the destructor starts).
    Life lifeToken();

    template <class E>
    static E& eventAs(Event& e) {
        if constexpr (std::is_same_v<std::remove_const_t<E>, Event>) {
            return e;
        } else {
            auto* p = dynamic_cast<E*>(&e);
            if (!p) throwEventCoercion(e, std::remove_const_t<E>::staticClassInfo());
            return *p;
        }
    }
    [[noreturn]] static void throwEventCoercion(const Event& e, const ClassInfo& to);
    static ListenerId keyId(const void* owner, const String& key) { return ListenerId::key(owner, key); }
    template <class K>
        requires std::is_integral_v<K>
    static ListenerId keyId(const void* owner, K key) {
        return ListenerId::key(owner, static_cast<std::int64_t>(key));
    }

    // The table to change, copied first when a running dispatch shares it (made when there
    // is none).
    Table& writable();
    // Erases the entries `gone` picks from the writable table, with the removed places; true
    // when frame listeners were among them (frameCountsChanged tells the loop).
    template <class P>
    bool eraseEntries(P gone);
    // Drops the dead entries.
    void purge();
    // The place of the registration (type, capture, id), dead or alive, or kNowhere.
    static std::uint32_t placeOf(const Table& table, const String& type, bool capture, const ListenerId& id);
    static std::size_t registrationHash(const String& type, bool capture, const ListenerId& id);
    // Takes the registration at place i out of the writable table (its counts with it); true
    // when it listened for frames.
    bool takeOut(Table& table, std::uint32_t i);
    // Makes the index and the type texts again from the entries (their places moved).
    static void reindexTable(Table& table);
    // Puts the entries back in dispatch order.
    void sortTable();
    FrameCounts frameCounts() const { return table_ ? table_->frameEntries : FrameCounts{}; }
    // Joins or leaves the frame broadcasts whose count went from or to 0 since `before`.
    void frameCountsChanged(const FrameCounts& before);
    void frameListenersChanged(Frame frame, bool nowPresent);
    bool dispatchOne(Event& event);
    // Runs the listeners of one phase on this object; false when propagation stopped.
    void runListeners(Event& event, bool capturePhase);
    // Runs a guarded listener while its life is alive; false when it is gone.
    static bool runGuarded(const Entry& e, Event& event);

    std::shared_ptr<Table> table_;  // null until the first listener
    Object* target_ = nullptr;
    std::shared_ptr<Object> life_;  // see lifeToken()
    Life tied_;                          // see tiedOwner()
    // Frame broadcast registrations with the current loop (index + 1; 0 = none).
    std::uint32_t enterFrameSlot_ = 0;
    std::uint32_t exitFrameSlot_ = 0;
};

}  // namespace rt
