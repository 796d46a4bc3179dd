#pragma once
// The four monitor lists, each a bindable HashMap property: completed HTTP requests, HTTP
// requests that failed in the network, socket events, and system messages from the socket.
#include "game/utils/bind/Data.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::monitor {

class MonitorVO : public utils::bind::Data {
    RT_CLASS(MonitorVO, utils::bind::Data)
public:
    MonitorVO();
    ~MonitorVO() override;

    rt::Ref<utils::HashMap> netHashMap() const { return _netHashMap; }
    void netHashMap(const rt::Ref<utils::HashMap>& v);
    rt::Ref<utils::HashMap> errorHashMap() const { return _errorHashMap; }
    void errorHashMap(const rt::Ref<utils::HashMap>& v);
    rt::Ref<utils::HashMap> socketErrorHashMap() const { return _socketErrorHashMap; }
    void socketErrorHashMap(const rt::Ref<utils::HashMap>& v);
    rt::Ref<utils::HashMap> socketReceiveHashMap() const { return _socketReceiveHashMap; }
    void socketReceiveHashMap(const rt::Ref<utils::HashMap>& v);

    rt::Ref<utils::HashMap> _netHashMap;
    rt::Ref<utils::HashMap> _errorHashMap;
    rt::Ref<utils::HashMap> _socketErrorHashMap;
    rt::Ref<utils::HashMap> _socketReceiveHashMap;
};

}  // namespace game::vo::monitor
