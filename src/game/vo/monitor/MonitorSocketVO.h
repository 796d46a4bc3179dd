#pragma once
// The monitor record of one chat-socket event or received system message.
#include <limits>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::monitor {

class MonitorSocketVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(MonitorSocketVO, rt::Object)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    rt::String code = u"";    // first 8 characters of a system message
    rt::String type = u"";    // event name, or the category of a system message
    rt::String param = u"";   // text of the event, or what follows the first "@"
    double responeDateTime = NaN;
    double requestDateTime = NaN;
    rt::String action = u"";
    rt::String request = u"";
    rt::String respone = u"";
    double _id;

    MonitorSocketVO();

    // Reads a received system text into code, type and param: nothing for an empty text or a
    // text without "SYSTEM"; else code = its first 8 characters, type = the rest up to the
    // first "@", and, when it holds "@", param = everything after the first "@".
    void body(const rt::String& value);
    rt::Value hashMapKey() const override { return rt::Value(_id); }
};

}  // namespace game::vo::monitor
