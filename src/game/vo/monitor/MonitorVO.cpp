/*
 * Registers the four monitor lists as bindable properties and starts each with its own empty map,
 * so none is null after construction.
 */
#include "game/vo/monitor/MonitorVO.h"

#include "game/utils/HashMap.h"

namespace game::vo::monitor {

RT_DEFINE_CLASS(MonitorVO, "game.vo.monitor.MonitorVO") {
    // The macros bring their own leading dot, hence none is written between them.
    c GAME_REGISTER_BINDABLE(netHashMap)
        GAME_REGISTER_BINDABLE(errorHashMap)
        GAME_REGISTER_BINDABLE(socketErrorHashMap)
        GAME_REGISTER_BINDABLE(socketReceiveHashMap)
        .constructible();
}

MonitorVO::MonitorVO()
    : _netHashMap(rt::make<utils::HashMap>()),
      _errorHashMap(rt::make<utils::HashMap>()),
      _socketErrorHashMap(rt::make<utils::HashMap>()),
      _socketReceiveHashMap(rt::make<utils::HashMap>()) {}

}  // namespace game::vo::monitor
