#pragma once
// The hosting page as the tests see it: a page driver (rt::ExternalInterface::setPage) that keeps
// every call the client makes of the page, in order, and answers as the test's page does (null,
// as a page without that function would, when the test gives none). The test main installs it
// before and after each test; a test with a page of its own installs it with its answers, so the
// calls are still kept, and a test that resets the registries within itself installs it again.
//
//   testsupport::installPageRecorder([](const rt::String& fn, const auto&) { return rt::Value(fn == u"buy"); });
//   ... the client calls the page ...
//   EXPECT_EQ(testsupport::pageCalls().at(0).functionName, u"buy");
#include <vector>

#include "rt/ExternalInterface.h"

namespace testsupport {

struct PageCall {
    rt::String functionName;
    std::vector<rt::Value> args;
};

// Every page call since the list was last emptied, in order.
std::vector<PageCall>& pageCalls();
// The recording page, answering through answer (none: null), with an empty list.
void installPageRecorder(rt::ExternalInterface::Page answer = nullptr);

}  // namespace testsupport
