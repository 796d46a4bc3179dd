#pragma once
// A value as one text in a recorded line: texts as they are ("null" for a null text), numbers
// and Booleans in their text form, null as "null", undefined as "", lists as their entries
// joined by ",", other objects as JSON. A recorder may give its own text for some values first
// (a request record by its action, say).
#include <functional>
#include <optional>
#include <string>

#include "rt/Value.h"

namespace testsupport {

using DescribeValue = std::function<std::optional<std::string>(const rt::Value& v)>;
std::string describeValue(const rt::Value& v, const DescribeValue& describe = {});

}  // namespace testsupport
