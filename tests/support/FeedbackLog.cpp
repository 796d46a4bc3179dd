/*
 * Turns result items added to the stage into text lines for a sink the caller supplies;
 * FeedbackLog is such a sink, keeping them in a list.
 */
#include "support/FeedbackLog.h"

#include "game/common/Common.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Stage.h"
#include "support/DescribeValue.h"
#include "support/UiFixture.h"

namespace testsupport {

void watchFeedback(std::function<void(const std::string& line)> sink) {
    rt::Stage::getInstance()->addEventListener(rt::Event::ADDED, [sink = std::move(sink)](rt::Event& e) {
        auto* item = dynamic_cast<game::module::gameUI::result::ResultItem*>(e.target());
        // Objects of other kinds raise the same event and are passed over.
        if (!item) return;
        const rt::Value& entry = item->data();
        std::string line = "feedback:";
        if (auto text = entry.as<game::vo::net::ResultString>()) {
            line += text->value.toUtf8() + "|" + text->action.toUtf8();
        } else if (auto change = entry.as<game::vo::common::ResourceResultVO>()) {
            line += describeValue(entry) + "|" + change->action.toUtf8();
        } else {
            // Other entries carry no action, but the bar stays: the number 5 gives "feedback:5|".
            line += describeValue(entry) + "|";
        }
        sink(line);
    });
}

FeedbackLog::FeedbackLog() {
    // A UI manager that is already installed stays in place.
    if (!game::common::Common::hasUi()) TestUI::install();
    // The listener holds this, so the log must live as long as items can still be added.
    watchFeedback([this](const std::string& line) { lines.push_back(line); });
}

}  // namespace testsupport
