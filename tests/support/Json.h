#pragma once
// A JSON text as a value, for tests that write replies and rows inline: json(R"({"a": 1})").
#include <string_view>

#include "rt/JSON.h"
#include "rt/Value.h"

namespace testsupport {

inline rt::Value json(std::string_view text) { return rt::JSON::parse(text); }

}  // namespace testsupport
