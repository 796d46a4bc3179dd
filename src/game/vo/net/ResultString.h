#pragma once
// One text tip of the result pop-ups and the action it belongs to.
#include "rt/Reflection.h"

namespace game::vo::net {

class ResultString : public rt::Object {
    RT_CLASS(ResultString, rt::Object)
public:
    rt::String value = u"";
    rt::String action = u"";

    explicit ResultString(const rt::String& value = u"", const rt::String& action = u"")
        : value(value), action(action) {}
};

}  // namespace game::vo::net
