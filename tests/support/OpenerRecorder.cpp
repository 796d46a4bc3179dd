#include "support/OpenerRecorder.h"

#include <memory>

#include "game/common/UIManager.h"

namespace testsupport {

namespace {

std::weak_ptr<const rt::Object>& owner() {
    static std::weak_ptr<const rt::Object> manager;
    return manager;
}

}  // namespace

std::vector<std::string>& openerCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void installOpenerRecorder() {
    game::common::UIManager::openerRecorder() = [](const std::string& call) { openerCalls().push_back(call); };
}

void recordOpenerCallsOf(const game::common::UIManager& manager) {
    const rt::Object& object = manager;
    if (owner().lock().get() != &object) openerCalls().clear();
    owner() = object.weak_from_this();
}

}  // namespace testsupport
