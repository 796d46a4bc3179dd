#pragma once
// Keeps the login alive: once started, "login/keep_alive" goes out on "login5" on every
// Config::keep_alive_seconds-th tick of the shared one-second timer (key "HeartbeatManager"),
// each followed by the start-up funnel's "heartbeat" milestone. The request is silent (no
// failure tip; the request overlay leaves the action out) and its reply only passes the common
// update. An interval of 0 read at a tick removes the listener; start registers it again.
//
// The count goes on across a change of interval (the next heartbeat comes at the next multiple
// of the new value) and across a restart. The listener is removed when the manager goes away.
#include <cstdint>
#include <memory>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class MyTimerManager;

class HeartbeatManager : public rt::Object, public rt::Singleton<HeartbeatManager> {
    RT_CLASS(HeartbeatManager, rt::Object)
public:
    static constexpr const char16_t* KEY = u"HeartbeatManager";

    explicit HeartbeatManager(Token);
    ~HeartbeatManager() override;

    // Registers the tick unless the key is registered. Called on entering the main city
    // without the opening movie, and at the end of the movie.
    void start();

private:
    void onTimer(rt::Event& e);
    void stop();

    std::uint32_t _times = 0;
    // The shared timer the listener was put on.
    std::weak_ptr<MyTimerManager> _timers;
};

}  // namespace game::utils
