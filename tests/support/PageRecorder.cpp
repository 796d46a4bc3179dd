/*
 * Keeps a process-wide list of page calls, filled by a page driver that also answers them.
 */
#include "support/PageRecorder.h"

#include <utility>

namespace testsupport {

std::vector<PageCall>& pageCalls() {
    static std::vector<PageCall> calls;
    return calls;
}

void installPageRecorder(rt::ExternalInterface::Page answer) {
    pageCalls().clear();
    rt::ExternalInterface::setPage(
        [answer = std::move(answer)](const rt::String& functionName, const std::vector<rt::Value>& args) {
            // Recorded before answering, so the call is listed even if answer throws.
            pageCalls().push_back(PageCall{functionName, args});
            return answer ? answer(functionName, args) : rt::Value(rt::null);
        });
}

}  // namespace testsupport
