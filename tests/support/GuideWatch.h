#pragma once
// The new-player guide as the tests watch it: the guide overlay put in the UI manager's guide
// slot, so that every arrow the guide shows lands there, and a guide document installed as
// Constants::UIC_GUIDE with the manager's tables read again.
//
//   testsupport::GuideWatch guide(*ui);
//   tab->someStep();  advance(100);              // guideOperate waits 100 ms
//   EXPECT_EQ(guide.arrow(), "040237|3|2");      // text, direction, kind of the shown arrow
//   testsupport::armGuideCheck();  view->refresh();  EXPECT_TRUE(testsupport::guideAsked());
//   testsupport::installGuideDocument(R"(<Guide><skill taskID="7" targetID="26" level="3"/></Guide>)");
#include <cstdint>
#include <string>

#include "rt/Object.h"

namespace game::vo::guide {
class GuidePositionVO;
}

namespace testsupport {

class TestUI;

// The guide document of the test (its text), read into the guide manager's tables.
void installGuideDocument(const std::string& xml);

// A guide document whose one target is the task's (scene, tab), the main task set to it and
// the target made current at once (the next check reads the same one from the document).
void installGuideTarget(std::int32_t taskID, const std::string& scene, const std::string& tab = "");

// Whether the guide was asked for a check: armGuideCheck gives the current main task a target in
// the guide document and clears the current target; guideAsked answers whether a check has run
// since (it read the target again) or is due, and arms again.
void armGuideCheck();
bool guideAsked();

class GuideWatch {
public:
    explicit GuideWatch(TestUI& ui);
    // The placement shown last (null when none was since the last take), forgotten.
    rt::Ref<game::vo::guide::GuidePositionVO> take();
    // "textID|arrow|arrowType" of the arrow shown last (take), "" when none was.
    std::string arrow();
    // "guideOperate:x,y|textID|arrow|arrowType" with the stage point the arrow was asked for
    // (take), "" when none was.
    std::string operated();
    // How many arrows at a point have been shown (guideOperate's, in the UI manager's record).
    int operations() const;

private:
    TestUI& ui_;
};

}  // namespace testsupport
