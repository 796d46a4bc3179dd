#pragma once
// The reward feedback as a test sees it: every entry the result manager starts on the rim layer,
// one line each, "feedback:<text>|<action>" for a text line and "feedback:<the change as
// JSON>|<action>" for a resource change. The first entry starts within the call that queued
// it; each further one NEXT_SHOW x Common::resultSpeed() later (advance 600 ms per entry at the
// default speed).
//
//   testsupport::FeedbackLog feedback;          // the UI manager installed when there is none
//   button->dispatchEvent(click);
//   EXPECT_EQ(feedback.lines, (Lines{"feedback:3@@Locked|"}));
//
// watchFeedback hands the lines to a sink of the caller's (GameServerFixture records them with
// its calls).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Starts handing the lines to sink (until the next registry reset).
void watchFeedback(std::function<void(const std::string& line)> sink);

class FeedbackLog {
public:
    FeedbackLog();
    std::vector<std::string> lines;
};

}  // namespace testsupport
