#pragma once
// The listeners an object holds on other dispatchers, removed when it goes away.
//
//   class InfoPanel : public Sprite {
//   public:
//       InfoPanel(const Ref<Model>& model, const Ref<EventDispatcher>& channel) {
//           listeners_.on(*Stage::getInstance(), Event::RESIZE, this, &InfoPanel::onResize);
//           listeners_.on(*model, Event::CHANGE, this, &InfoPanel::onChange);
//           listeners_.add(*channel, u"refresh", this, u"refresh", [this](Event&) { refresh(); });
//       }
//   private:
//       ...
//       Connections listeners_;  // the last member: it goes first
//   };
//
// A Connections registers through the dispatcher's own forms, so identity, order and the
// no-double-add rule are the dispatcher's (the same listener added twice, here or directly,
// stays one), and a registration whose owner is a live shared Object is tied to it as on()'s
// is. It removes every registration it still holds when it is destroyed or cleared (in the
// order they were made); remove/off remove one. Adding or removing one costs the same however
// many it holds. It works from constructors (where the owner is not yet held by a Ref) and for
// owners that never are (members, stack objects, unique_ptr).
//
// Dispatchers: a Connections holds each dispatcher weakly, through a token the dispatcher
// expires as its destructor starts. A dispatcher that went first (a Ref dropped, a member or
// stack dispatcher out of scope) is left alone, however it was held.
//
// In a dispatch under way: clear(), remove() and off() are removals like removeEventListener
// (the dispatch under way still runs the listener). When the owner goes, with its
// Connections, its listeners stop at once, in dispatches under way too. A handler that
// destroys its own owner must not touch the owner afterwards, unless the owner is held by a
// Ref (then it is kept alive until its handler returns; see EventDispatcher.h).
//
// The owner of the registrations is the object holding the Connections (or one that outlives
// it). A copy holds nothing (its owner is another object); assigning leaves both as they are.
#include <memory>
#include <cstdint>
#include <type_traits>
#include <unordered_set>

#include "rt/EventDispatcher.h"

namespace rt {

class Connections {
public:
    using Handler = EventDispatcher::Handler;

    Connections() = default;
    Connections(const Connections&) {}
    Connections& operator=(const Connections&) { return *this; }
    ~Connections();

    // A member function of owner (identity: owner + member function), as EventDispatcher::on.
    template <class O, class C, class E>
    ListenerId on(EventDispatcher& dispatcher, const String& type, O* owner, void (C::*fn)(E&),
                  bool useCapture = false, int priority = 0) {
        C* obj = static_cast<C*>(owner);
        return add(dispatcher, type, ListenerId::member<C>(obj, fn),
                   EventDispatcher::memberHandler(owner, fn), EventDispatcher::ownerLife(owner),
                   useCapture, priority);
    }
    template <class O, class C, class E>
    void off(EventDispatcher& dispatcher, const String& type, O* owner, void (C::*fn)(E&),
             bool useCapture = false) {
        remove(dispatcher, type, ListenerId::member<C>(static_cast<C*>(owner), fn), useCapture);
    }

    // A handler under (owner, key); key is a text or an integer.
    template <class O, class K>
        requires(std::is_convertible_v<K, String> || std::is_integral_v<K>)
    ListenerId add(EventDispatcher& dispatcher, const String& type, const O* owner, const K& key,
                   Handler fn, bool useCapture = false, int priority = 0) {
        return add(dispatcher, type, EventDispatcher::keyId(owner, key), std::move(fn),
                   EventDispatcher::ownerLife(owner), useCapture, priority);
    }
    // An anonymous handler; the returned token removes it.
    ListenerId add(EventDispatcher& dispatcher, const String& type, Handler fn,
                   bool useCapture = false, int priority = 0);

    // Removes the listener from the dispatcher (whoever registered it) and lets it go here.
    void remove(EventDispatcher& dispatcher, const String& type, const ListenerId& id,
                bool useCapture = false);
    template <class O, class K>
        requires(std::is_convertible_v<K, String> || std::is_integral_v<K>)
    void remove(EventDispatcher& dispatcher, const String& type, const O* owner, const K& key,
                bool useCapture = false) {
        remove(dispatcher, type, EventDispatcher::keyId(owner, key), useCapture);
    }

    // Removes every registration still held (those on dispatchers that are gone are dropped).
    void clear();

private:
    // One registration; its place in records_ never changes while it is held.
    struct Record {
        EventDispatcher* dispatcher;
        String type;
        ListenerId id;
        bool capture;
        // The dispatcher at that address when recorded, and the order of recording.
        mutable EventDispatcher::Life dispatcherLife;
        std::uint64_t order;
    };
    struct SameRegistration {
        bool operator()(const Record& a, const Record& b) const {
            return a.dispatcher == b.dispatcher && a.capture == b.capture && a.id == b.id &&
                   a.type.view() == b.type.view();
        }
    };
    struct RegistrationHash {
        std::size_t operator()(const Record& r) const;
    };

    ListenerId add(EventDispatcher& dispatcher, const String& type, const ListenerId& id,
                   Handler fn, EventDispatcher::Life ownerLife, bool useCapture, int priority);
    // Drops the records of dispatchers that are gone once the records have doubled since the
    // last time, so an owner that keeps outliving its dispatchers holds a bounded number.
    void dropGoneDispatchers();

    // Found by registration, so adding or removing one costs the same however many are held.
    std::unordered_set<Record, RegistrationHash, SameRegistration> records_;
    std::uint64_t nextOrder_ = 0;
    std::size_t sweepAt_ = kFirstSweep;
    static constexpr std::size_t kFirstSweep = 64;
    // Guards the listeners of owners that are not held by a Ref: it expires with this object,
    // so dispatches under way skip them.
    std::shared_ptr<Object> life_;
};

}  // namespace rt
