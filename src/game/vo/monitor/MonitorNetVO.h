#pragma once
// The monitor record of one HTTP request: what was asked, when (client and server clocks),
// how long the server took, and what came back. Times are milliseconds; NaN until known.
// Records are numbered 1, 2, 3 ... in the order they are made (their key in the monitor lists).
#include <cstdint>
#include <limits>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::monitor {

class MonitorNetVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(MonitorNetVO, rt::Object)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // The client's date when the request was posted.
    rt::Ref<rt::Date> requestClintFixTime;
    double requestClintDataTime = NaN;   // client clock when posted
    double responeClintDateTime = NaN;   // client clock when the reply or the failure arrived
    double requestDateTime = NaN;        // server clock when posted
    double serverGetDateTime = NaN;      // the reply's "in"
    double serverResponeDateTime = NaN;  // the reply's "out"
    double responeDateTime = NaN;        // server clock when the reply or the failure arrived
    double clintRuningTime = NaN;
    rt::String action;
    std::uint32_t moduleID = 0;
    rt::String request;
    // A failed load's data, or the undecodable reply.
    rt::String respone;
    // The reply text as received.
    rt::String responeString;
    // The parameters as posted (the pass key masked).
    rt::Value urlVariablesData;
    double _id;

    MonitorNetVO();

    double netClintTime() const { return responeClintDateTime - requestClintDataTime; }
    double serverRuningTime() const { return serverResponeDateTime - serverGetDateTime; }
    rt::Value hashMapKey() const override { return rt::Value(_id); }
};

}  // namespace game::vo::monitor
