// The game target rows on the bundled Task.xml: a passed target shows its tick in its own
// colours (whether or not it is the current one), the current target that is not passed is grey
// with a red glow, any other target grey without a glow; a row has no selected look.
#include <gtest/gtest.h>

#include <string>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/MainModelLocator.h"
#include "game/module/task/TaskListItems.h"
#include "game/utils/GameTargetManager.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::module::task::TaskListItems;
using game::utils::GameTargetManager;
using game::vo::main::GameTargetSimpleVO;

class TaskListItemsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        game::common::Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        auto res = testsupport::JsonResource::install();
        // Target 1 passes on the level alone, 2 waits for task 5 (the current one), 3 for task 6.
        res->json[u"TargetsStaticData"] = testsupport::json(
            R"([{"id":1,"task_id":0,"role_level":1,"title":"One"},{"id":2,"task_id":5,"role_level":1,"title":"Two"},)"
            R"({"id":3,"task_id":6,"role_level":1,"title":"Three"}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->level = 20;
        GameTargetManager::getInstance()->checkUpdataValue();
    }
    static rt::Ref<TaskListItems> row(std::uint32_t id) {
        const auto targets = game::common::StaticData::getInstance()->gameTargets();
        auto item = rt::make<TaskListItems>();
        for (std::size_t i = 0; i < targets->length(); ++i)
            if (const auto t = targets->get(i).as<GameTargetSimpleVO>(); t && t->id == id) item->setData(rt::Value(t));
        return item;
    }
    // The renderer's glow (null without one) and whether it is grey.
    static rt::Ref<rt::GlowFilter> glow(const TaskListItems& r) {
        const auto filters = r.filters();
        for (std::size_t i = 0; i < filters->length(); ++i)
            if (auto g = filters->get(i).as<rt::GlowFilter>()) return g;
        return nullptr;
    }
    static bool grey(const TaskListItems& r) {
        const auto filters = r.filters();
        for (std::size_t i = 0; i < filters->length(); ++i)
            if (filters->get(i).as<rt::ColorMatrixFilter>()) return true;
        return false;
    }
};

TEST_F(TaskListItemsTest, PassedTargetsShowTheirTickTheCurrentOneGlowsRed) {
    ASSERT_EQ(GameTargetManager::getInstance()->targetId(), 2);
    struct Case {
        std::uint32_t id;
        bool tick, grey;
        std::uint32_t colour;
        double alpha;
    };
    const Case cases[] = {{1, true, false, 0x00FFFF, 0}, {2, false, true, 0xFF0000, 1}, {3, false, true, 0xFF0000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = row(c.id);
        ASSERT_TRUE(r->okIcon && r->title);
        EXPECT_EQ(r->okIcon->visible(), c.tick);
        EXPECT_EQ(grey(*r), c.grey);
        const auto g = glow(*r);
        ASSERT_TRUE(g) << "the glow is applied at once";
        EXPECT_EQ(g->color, c.colour);
        EXPECT_EQ(g->alpha, c.alpha);
        EXPECT_EQ(g->blurX, 2);
        EXPECT_EQ(g->strength, 2);
    }
    EXPECT_EQ(row(1)->title->text(), u"One");

    // Task 5 closed: target 2 passes and target 3 becomes the current one.
    GameTargetManager::getInstance()->setValue(5);
    GameTargetManager::getInstance()->checkUpdataValue();
    const auto two = row(2);
    EXPECT_TRUE(two->okIcon->visible());
    EXPECT_FALSE(grey(*two));
    EXPECT_EQ(glow(*row(3))->alpha, 1);
}

TEST_F(TaskListItemsTest, ARowHasNoSelectedLookAndIgnoresOtherValues) {
    const auto r = row(3);
    const auto before = r->filters()->length();
    r->setSelected(true);
    EXPECT_EQ(r->filters()->length(), before);
    auto other = rt::make<TaskListItems>();
    other->setData(rt::Value(rt::String(u"x")));
    EXPECT_FALSE(other->okIcon->visible());
    EXPECT_EQ(other->filters()->length(), 0u);
}

}  // namespace
