#pragma once
// The UI manager's opener calls as the tests read them: the test main installs the recorder
// (game::common::UIManager::openerRecorder()) and empties the list (and the count of the
// guide's hides) before and after each test,
// as it resets the manager with the other singletons; a test that makes a second manager within
// the test starts its list afresh when it installs it (TestUI). The client installs none.
#include <string>
#include <vector>

namespace game::common {
class UIManager;
}

namespace testsupport {

// Every opener call of the running test, in order ("showGovernor:peeragesTab", ...).
std::vector<std::string>& openerCalls();
// The guide's hides of the running test ("hideGuide", which the manager hands to the same
// recorder): counted apart, as they come with many openers and every scene switch.
int& guideHides();
void installOpenerRecorder();
// The list belongs to this manager from now on: emptied when it was another's.
void recordOpenerCallsOf(const game::common::UIManager& manager);

}  // namespace testsupport
