#pragma once
// Analytics for tests: startAnalytics() turns reporting on (CommonNew::isGoogle, a fixture
// property id, the tracker started; a signed-in user is the test's own), pageviews() is every
// path the tracker recorded, and newbieSteps() the new-player steps among them.
#include <string>
#include <vector>

namespace testsupport {

void startAnalytics();
std::vector<std::string> pageviews();
// The step segment of every "newbie" page view, in order.
std::vector<std::string> newbieSteps();
// The paths of the page views of one event ("loadResError", "net_error", ...) after the server key.
std::vector<std::string> pageviewsOf(const std::string& event);

}  // namespace testsupport
