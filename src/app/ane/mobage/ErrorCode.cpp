/*
 * Reads an SDK error by property name and formats it for messages: code 5 with description "busy"
 * gives "ErrorCode 5: busy".
 */
#include "app/ane/mobage/ErrorCode.h"

#include "rt/Reflection.h"

namespace app::ane::mobage {

ErrorCode ErrorCode::of(const rt::Value& v) {
    return {rt::toInt32(rt::getProperty(v, u"code")), rt::toString(rt::getProperty(v, u"description"))};
}

rt::String ErrorCode::toString() const { return u"ErrorCode " + rt::numberToString(code) + u": " + description; }

}  // namespace app::ane::mobage
