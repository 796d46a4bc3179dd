#pragma once
// The request monitor: keeps, in memory, the last MAX records of each of the four lists of its
// MonitorVO. Each append drops the oldest record when the list is full and assigns a copy of
// the list to the property, so observers of the property see every append.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Object.h"
#include "rt/Singleton.h"

namespace game::module::monitor {

class MonitorManager : public rt::Object, public rt::Singleton<MonitorManager> {
public:
    static constexpr std::uint32_t MAX = 30;

    explicit MonitorManager(Token);
    void onCreated(Token) { init(); }

    const rt::Ref<vo::monitor::MonitorVO>& monitorVO() const { return _monitorVO; }

    void addMessage(const rt::Ref<vo::monitor::MonitorNetVO>& value);
    void addError(const rt::Ref<vo::monitor::MonitorNetVO>& value);
    void addSocketReceive(const rt::Ref<vo::monitor::MonitorSocketVO>& value);
    void addSocketError(const rt::Ref<vo::monitor::MonitorSocketVO>& value);

private:
    void init();
    rt::Ref<vo::monitor::MonitorVO> _monitorVO;
};

}  // namespace game::module::monitor
