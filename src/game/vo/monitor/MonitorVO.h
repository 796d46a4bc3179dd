#pragma once
// The four monitor lists, each a bindable HashMap property: completed HTTP requests, HTTP
// requests that failed in the network, socket events, and system messages from the socket.
#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::monitor {

class MonitorVO : public utils::bind::Data {
    RT_CLASS(MonitorVO, utils::bind::Data)
public:
    MonitorVO();

    GAME_BINDABLE(rt::Ref<utils::HashMap>, netHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, errorHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, socketErrorHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, socketReceiveHashMap);
};

}  // namespace game::vo::monitor
