/*
 * Sorts the UI manager's opener calls into a list and a separate hide count, both tied to one
 * manager at a time.
 */
#include "support/OpenerRecorder.h"

#include <memory>

#include "game/common/UIManager.h"

namespace testsupport {

namespace {

// Weak, so that remembering the manager does not keep it alive.
std::weak_ptr<const rt::Object>& owner() {
    static std::weak_ptr<const rt::Object> manager;
    return manager;
}

}  // namespace

std::vector<std::string>& openerCalls() {
    static std::vector<std::string> calls;
    return calls;
}

int& guideHides() {
    static int hides = 0;
    return hides;
}

void installOpenerRecorder() {
    game::common::UIManager::openerRecorder() = [](const std::string& call) {
        if (call == "hideGuide") ++guideHides();
        else openerCalls().push_back(call);
    };
}

void recordOpenerCallsOf(const game::common::UIManager& manager) {
    const rt::Object& object = manager;
    // A destroyed owner locks to null, so a new manager at the same address still starts afresh.
    if (owner().lock().get() != &object) {
        openerCalls().clear();
        guideHides() = 0;
    }
    owner() = object.weak_from_this();
}

}  // namespace testsupport
