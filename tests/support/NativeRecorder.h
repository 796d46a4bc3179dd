#pragma once
// A recording native side for an extension id, for the tests of the extensions' script side:
// every call is recorded as "function[arguments as JSON]" and answered with `answer`; each
// context made is recorded with its type. A fixture mixes it in:
//
//   class MyExtensionTest : public ManualClockFixture, protected testsupport::NativeRecorder {};
//   install(MyExtension::EXT_ID);  ...  EXPECT_EQ(calls, ...);
#include <functional>
#include <string>
#include <vector>

#include "rt/String.h"
#include "rt/Value.h"

namespace testsupport {

class NativeRecorder {
public:
    void install(const rt::String& extensionID);

    rt::Value answer = rt::Value(true);
    std::vector<std::string> calls;
    std::vector<std::string> contexts;
};

// The text in UTF-8, "null" for the null text.
std::string textOrNull(const rt::String& s);
// The message of the TypeError f throws, or "no error".
std::string typeErrorOf(const std::function<void()>& f);

}  // namespace testsupport
