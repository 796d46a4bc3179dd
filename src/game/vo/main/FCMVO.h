#pragma once
// The play-time figures of the limit for minors (reply key "addicted").
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::main {

class FCMVO : public rt::Object {
    RT_CLASS(FCMVO, rt::Object)
public:
    std::uint32_t yield = 0;
    // Seconds of play counted by the server.
    std::uint32_t game_time = 0;
    std::uint32_t rest_time = 0;
    bool notify = false;
    bool enabled = false;
    rt::Value message = rt::null;

    // The client clock (ms) when the newest record arrived.
    static double _updata;

    static rt::Ref<FCMVO> getInstanceByObject(const rt::Value& object);
    // Stamps _updata with the client clock.
    static void setGameTimeUpdate();
    // value.game_time plus the whole seconds of the client clock since _updata.
    static std::uint32_t getNowGameTime(const rt::Ref<FCMVO>& value);
};

}  // namespace game::vo::main
