#pragma once
// The client's one clock for periodic work: a 1000 ms timer whose ticks the manager dispatches
// from itself ("timer" events) to the listeners registered under text keys. The timer runs
// while at least one key is registered.
//
//   auto tm = MyTimerManager::getInstance();
//   if (!tm->hasEventListenerByKey(u"HeartbeatManager"))
//       tm->addEventListenerByKey(u"HeartbeatManager", rt::TimerEvent::TIMER, this, &Heartbeat::onTick);
//   ...
//   tm->removeEventListenerByKey(u"HeartbeatManager", rt::TimerEvent::TIMER, this, &Heartbeat::onTick);
//
// A handler registered under several keys is called once per tick, and stays registered until
// the last of those keys removes it. A key stays registered while it still holds a handler.
//
// A view registers its keys through a Keys member, which removes those still registered when the
// view goes (so the view needs no destructor for them):
//
//   void ArenaTab::startTimer() {
//       if (!MyTimerManager::getInstance()->hasEventListenerByKey(key))
//           _clockKeys.add(key, rt::TimerEvent::TIMER, this, &ArenaTab::onTimer);
//   }
//   void ArenaTab::stopTimer() { _clockKeys.remove(key, rt::TimerEvent::TIMER, this, &ArenaTab::onTimer); }
//   ...
//   MyTimerManager::Keys _clockKeys;  // the last member: it goes first
#include <memory>
#include <vector>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::utils {

class MyTimerManager : public rt::EventDispatcher, public rt::Singleton<MyTimerManager> {
    RT_CLASS(MyTimerManager, rt::EventDispatcher)
public:
    explicit MyTimerManager(Token);

    void stop();
    void start();

    void addEventListenerByKey(const rt::String& key, const rt::String& type, const rt::ListenerId& id,
                               Handler listener, bool useCapture = false, int priority = 0,
                               bool useWeakReference = false);
    void removeEventListenerByKey(const rt::String& key, const rt::String& type,
                                  const rt::ListenerId& id, bool useCapture = false);
    // A member function of owner as the listener (identity: owner + member function).
    template <class O, class C, class E>
    void addEventListenerByKey(const rt::String& key, const rt::String& type, O* owner,
                               void (C::*fn)(E&), bool useCapture = false, int priority = 0,
                               bool useWeakReference = false) {
        C* obj = static_cast<C*>(owner);
        addEventListenerByKey(key, type, rt::ListenerId::member<C>(obj, fn),
                              Handler([obj, fn](rt::Event& e) { (obj->*fn)(asEvent<E>(e)); }),
                              useCapture, priority, useWeakReference);
    }
    template <class O, class C, class E>
    void removeEventListenerByKey(const rt::String& key, const rt::String& type, O* owner,
                                  void (C::*fn)(E&), bool useCapture = false) {
        removeEventListenerByKey(key, type, rt::ListenerId::member<C>(static_cast<C*>(owner), fn),
                                 useCapture);
    }
    // Whether the key is registered; the empty key always answers false.
    bool hasEventListenerByKey(const rt::String& key) const;

    // For tests and diagnostics: is the one-second timer running?
    bool running() const;

private:
    struct Registration {
        rt::String type;
        rt::ListenerId id;
        bool capture = false;
    };

public:
    // The keys one owner registers, removed when it goes. add and remove are the manager's
    // addEventListenerByKey and removeEventListenerByKey (the same keys, replacement and ticks),
    // and note what this owner holds. clear() and the destructor remove the registrations noted
    // that are still in place, on the manager they were made on (a manager dropped since is left
    // alone, and so is a registration its key no longer holds): nothing else changes. It is
    // neither copied nor moved: it belongs to one owner.
    class Keys {
    public:
        Keys() = default;
        Keys(const Keys&) = delete;
        Keys& operator=(const Keys&) = delete;
        ~Keys() { clear(); }

        template <class O, class C, class E>
        void add(const rt::String& key, const rt::String& type, O* owner, void (C::*fn)(E&)) {
            const rt::Ref<MyTimerManager>& manager = MyTimerManager::getInstance();
            manager->addEventListenerByKey(key, type, owner, fn);
            note(manager, key, type, rt::ListenerId::member<C>(static_cast<C*>(owner), fn));
        }
        // The manager's removal (nothing without a manager); the registration is no longer noted.
        template <class O, class C, class E>
        void remove(const rt::String& key, const rt::String& type, O* owner, void (C::*fn)(E&)) {
            remove(key, type, rt::ListenerId::member<C>(static_cast<C*>(owner), fn));
        }
        // Whether a registration of this owner under the key is in place.
        bool has(const rt::String& key) const;
        // Removes the registrations noted that are still in place.
        void clear();

    private:
        struct Noted {
            std::weak_ptr<MyTimerManager> manager;
            rt::String key;
            Registration reg;
        };
        void note(const rt::Ref<MyTimerManager>& manager, const rt::String& key, const rt::String& type,
                  const rt::ListenerId& id);
        void remove(const rt::String& key, const rt::String& type, const rt::ListenerId& id);

        std::vector<Noted> _noted;
    };

private:
    struct KeyEntry {
        rt::String key;
        std::vector<Registration> regs;
    };

    template <class E>
    static E& asEvent(rt::Event& e) {
        if constexpr (std::is_same_v<std::remove_const_t<E>, rt::Event>) {
            return e;
        } else {
            auto* p = dynamic_cast<E*>(&e);
            if (!p) throw rt::TypeError(u"Type Coercion failed: the event is not of the handler's class.");
            return *p;
        }
    }

    void init();
    void onTimer(rt::TimerEvent& e);
    void check();
    KeyEntry* findKey(const rt::String& key);
    // Is (type, id, capture) held by any key?
    bool heldByAnyKey(const Registration& r) const;
    // Is (type, id, capture) held by this key?
    bool heldByKey(const rt::String& key, const Registration& r) const;

    rt::Ref<rt::Timer> _timer;
    std::vector<KeyEntry> _addDict;  // the registered keys, in the order added
    rt::Connections _timerListeners;  // on _timer
};

}  // namespace game::utils
