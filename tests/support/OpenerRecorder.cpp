#include "support/OpenerRecorder.h"

#include "game/common/UIManager.h"

namespace testsupport {

std::vector<std::string>& openerCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void installOpenerRecorder() {
    game::common::UIManager::openerRecorder() = [](const std::string& call) { openerCalls().push_back(call); };
}

}  // namespace testsupport
