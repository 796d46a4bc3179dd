// The game target list on the bundled Task.xml: one row per static target, scrolled so that the
// current target is in view, one list per opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/module/task/TaskListItems.h"
#include "game/module/task/TaskListPanel.h"
#include "game/utils/GameTargetManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::module::task::TaskListPanel;

// Fills the static target table with twenty made-up targets and opens the panel against a chosen
// progress. SetUp puts the configuration, symbols and target rows in place before the static data
// is read, since the panel is built from them. A test then calls open(), which rebuilds the target
// manager, closes the tasks before the wanted target, shows the panel and lets a second of test
// time pass. What the tests share is global: the configuration slots, the static data, the role
// and the panel singleton, so a case closes its panel before the next one opens.
class TaskListPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        game::common::Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        defineSymbols(R"([{"name": "test.Scroll", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])", "scroll");
        // The view attribute has to name the clip defined just above, whose children are the parts
        // of the scroll bar.
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parse(uR"(<GameUI><scrollBar view="test.Scroll" bgHeight="0" barInstance="0" bgInstance="0"/></GameUI>)");
        res = testsupport::JsonResource::install();
        // Twenty targets, target i waiting for task i (the role holds no task: the first is current).
        std::string rows = "[";
        // Row 3, for example, becomes {"id":3,"task_id":103,"role_level":1,"title":"T3"}, with a
        // comma before every row but the first. The offset of 100 keeps task ids apart from target
        // ids, so mixing them up would show.
        for (int i = 1; i <= 20; ++i)
            rows += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"task_id":)" +
                    std::to_string(100 + i) + R"(,"role_level":1,"title":"T)" + std::to_string(i) + "\"}";
        res->json[u"TargetsStaticData"] = testsupport::json(rows + "]");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        // A role that is already there is kept; only its level is set, well above the role_level 1
        // of the rows.
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->level = 20;
    }
    // The panel opened with target `current` current: the tasks of the targets before it are
    // closed (0: every task closed, no current target).
    rt::Ref<TaskListPanel> open(std::int32_t current) {
        // The manager is dropped first so that tasks closed by an earlier call do not count. For
        // current 7 the loop closes tasks 101 to 106 and target 7 is left as the first open one;
        // for 0 it closes all twenty and the id becomes -1.
        rt::Singletons::drop<game::utils::GameTargetManager>();
        const auto targets = game::utils::GameTargetManager::getInstance();
        const std::int32_t passed = current == 0 ? 20 : current - 1;
        for (std::int32_t i = 1; i <= passed; ++i) targets->setValue(100 + i);
        targets->checkUpdataValue();
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_EQ(targets->targetId(), current == 0 ? -1 : current);
        TaskListPanel::showPanel();
        advance(1000);
        return TaskListPanel::existing();
    }
    // The lists anywhere under the panel (the scroll bar holds its content).
    static int lists(const rt::DisplayObjectContainer& c) {
        int n = 0;
        for (int i = 0; i < c.numChildren(); ++i) {
            const auto child = c.getChildAt(i);
            // A List is counted but not searched further; any other container is walked
            // recursively, so depth does not matter.
            if (rt::as<game::components::velmarComponents::List>(child)) ++n;
            else if (auto inner = rt::as<rt::DisplayObjectContainer>(child)) n += lists(*inner);
        }
        return n;
    }
    rt::Ref<testsupport::JsonResource> res;
};

TEST_F(TaskListPanelTest, TheCurrentTargetIsScrolledIntoView) {
    struct Case {
        std::int32_t target;
        std::int32_t scroll;
    };
    // The first six rows need no scrolling, and each later one moves the content up by 24: target
    // 7 gives -24, target 10 gives 4 * 24 = 96 and target 20 gives 14 * 24 = 336. With no current
    // target the panel stands where it does for the last one.
    for (const Case& c : std::vector<Case>{{1, 0}, {6, 0}, {7, -24}, {10, -96}, {20, -336}, {0, -336}}) {
        SCOPED_TRACE(c.target);
        auto panel = open(c.target);
        ASSERT_TRUE(panel && panel->list());
        EXPECT_EQ(panel->initialScroll(), c.scroll);
        EXPECT_EQ(panel->list()->numChildren(), 20);
        panel->closePanel();
        advance(1000);
    }
}

TEST_F(TaskListPanelTest, OpeningAgainLeavesOneListAndTheCancelButtonCloses) {
    auto panel = open(3);
    ASSERT_TRUE(panel && panel->cancelBtn && panel->scrollBar);
    const auto first = panel->list();
    input().clickOn(*panel->cancelBtn);
    advance(1000);
    EXPECT_FALSE(panel->parent());
    EXPECT_FALSE(first->parent()) << "hiding takes the list off";
    EXPECT_EQ(lists(*panel), 0);
    // The returned panel is ignored on purpose: the checks below go through the reference from the
    // first opening, so they also rely on the same panel being shown again.
    open(3);
    EXPECT_EQ(lists(*panel), 1);
    // The old list is still held by first, so a new list cannot share its address and the
    // comparison is reliable.
    EXPECT_NE(panel->list(), first);
    // Destroyed while shown, it leaves nothing behind.
    panel = nullptr;
    rt::Singletons::drop<TaskListPanel>();
    advance(1000);
}

}  // namespace
