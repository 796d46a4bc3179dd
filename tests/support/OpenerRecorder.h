#pragma once
// The UI manager's opener calls as the tests read them: the test main installs the recorder
// (game::common::UIManager::openerRecorder()) and empties the list before and after each test,
// as it resets the manager with the other singletons. The client installs none.
#include <string>
#include <vector>

namespace testsupport {

// Every opener call of the running test, in order ("showGovernor:peeragesTab", ...).
std::vector<std::string>& openerCalls();
void installOpenerRecorder();

}  // namespace testsupport
