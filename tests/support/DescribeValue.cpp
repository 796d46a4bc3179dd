/*
 * Renders a value by trying cases in a fixed order, the caller's hook first, and calls itself for
 * list entries so that the hook applies inside nested lists too.
 */
#include "support/DescribeValue.h"

#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/JSON.h"

namespace testsupport {

std::string describeValue(const rt::Value& v, const DescribeValue& describe) {
    if (describe)
        if (auto own = describe(v)) return *own;
    if (v.isUndefined()) return "";
    if (v.isString()) return v.asString().isNull() ? "null" : v.asString().toUtf8();
    if (auto list = v.as<rt::Array>()) {
        std::string out;
        // Inner lists get no brackets: [1,[2,3]] and [1,2,3] both give "1,2,3".
        for (std::size_t i = 0; i < list->length(); ++i) out += (i ? "," : "") + describeValue(list->get(i), describe);
        return out;
    }
    if (!v.isObject()) return rt::toString(v).toUtf8();
    try {
        // A value that stringify refuses with an rt::Error falls back to its plain text form.
        return rt::JSON::stringifyUtf8(v);
    } catch (const rt::Error&) {
        return rt::toString(v).toUtf8();
    }
}

}  // namespace testsupport
