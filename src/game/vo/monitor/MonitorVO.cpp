#include "game/vo/monitor/MonitorVO.h"

#include "game/utils/HashMap.h"

namespace game::vo::monitor {

RT_DEFINE_CLASS(MonitorVO, "game.vo.monitor.MonitorVO") {
    using HM = rt::Ref<utils::HashMap>;
    c.hiddenVar(u"_netHashMap", &MonitorVO::_netHashMap)
        .hiddenVar(u"_errorHashMap", &MonitorVO::_errorHashMap)
        .hiddenVar(u"_socketErrorHashMap", &MonitorVO::_socketErrorHashMap)
        .hiddenVar(u"_socketReceiveHashMap", &MonitorVO::_socketReceiveHashMap)
        .accessor(u"netHashMap", static_cast<HM (MonitorVO::*)() const>(&MonitorVO::netHashMap),
                  static_cast<void (MonitorVO::*)(const HM&)>(&MonitorVO::netHashMap))
        .accessor(u"errorHashMap", static_cast<HM (MonitorVO::*)() const>(&MonitorVO::errorHashMap),
                  static_cast<void (MonitorVO::*)(const HM&)>(&MonitorVO::errorHashMap))
        .accessor(u"socketErrorHashMap", static_cast<HM (MonitorVO::*)() const>(&MonitorVO::socketErrorHashMap),
                  static_cast<void (MonitorVO::*)(const HM&)>(&MonitorVO::socketErrorHashMap))
        .accessor(u"socketReceiveHashMap",
                  static_cast<HM (MonitorVO::*)() const>(&MonitorVO::socketReceiveHashMap),
                  static_cast<void (MonitorVO::*)(const HM&)>(&MonitorVO::socketReceiveHashMap))
        .constructible();
}

MonitorVO::MonitorVO()
    : _netHashMap(rt::make<utils::HashMap>()),
      _errorHashMap(rt::make<utils::HashMap>()),
      _socketErrorHashMap(rt::make<utils::HashMap>()),
      _socketReceiveHashMap(rt::make<utils::HashMap>()) {}

MonitorVO::~MonitorVO() = default;

void MonitorVO::netHashMap(const rt::Ref<utils::HashMap>& v) { valueChanged(u"netHashMap", u"_netHashMap", v); }
void MonitorVO::errorHashMap(const rt::Ref<utils::HashMap>& v) { valueChanged(u"errorHashMap", u"_errorHashMap", v); }
void MonitorVO::socketErrorHashMap(const rt::Ref<utils::HashMap>& v) {
    valueChanged(u"socketErrorHashMap", u"_socketErrorHashMap", v);
}
void MonitorVO::socketReceiveHashMap(const rt::Ref<utils::HashMap>& v) {
    valueChanged(u"socketReceiveHashMap", u"_socketReceiveHashMap", v);
}

}  // namespace game::vo::monitor
