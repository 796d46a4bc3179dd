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
#include <vector>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Singleton.h"

namespace rt {
class Timer;
class TimerEvent;
}  // namespace rt

namespace game::utils {

class MyTimerManager : public rt::EventDispatcher, public rt::Singleton<MyTimerManager> {
    RT_CLASS(MyTimerManager, rt::EventDispatcher)
public:
    explicit MyTimerManager(Token);
    ~MyTimerManager() override;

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

    rt::Ref<rt::Timer> _timer;
    std::vector<KeyEntry> _addDict;  // the registered keys, in the order added
    rt::Connections _timerListeners;  // on _timer
};

}  // namespace game::utils
