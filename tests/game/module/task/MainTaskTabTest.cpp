// The task window's main tab and its rows on the bundled Task.xml: the list order (level met,
// completed, type), an empty list, the buttons and warning by status and level, the hand-in
// point, the targets joined for the link conversion, and the rows' colours and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/module/task/TaskItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::module::task::MainTaskTab;
using game::module::task::TaskItem;

class MainTaskTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        setText("110213", "Level {0} needed");
        setText("110215", "Finish the targets");
        setText("110216", "Not now");
        level(20);
        tab = rt::make<MainTaskTab>();
        screen->addChild(tab);
        tab->show();
        advance(1000);  // the show effect; then the tab listens to its list and buttons
    }
    void TearDown() override {
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        WindowFixture::TearDown();
    }
    static void level(std::uint32_t l) {
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->level = l;
    }
    static const rt::Ref<game::vo::task::MainTaskVO>& model() { return game::model::TaskModelLocator::getInstance()->main; }
    static void show(const std::string& tasks) {
        model()->taskList->selectedIndex(0);
        model()->taskList->showList(game::model::TaskModelLocator::getInstance()->getShowList(testsupport::json(tasks)));
    }
    static std::string task(int id, const std::string& status, int minLevel, const std::string& extra = "") {
        return R"({"role_task_id":"r)" + std::to_string(id) + R"(","task_id":)" + std::to_string(id) + R"(,"title":"T)" +
               std::to_string(id) + R"(","status":")" + status + R"(","require_min_level":)" + std::to_string(minLevel) +
               (extra.empty() ? "" : "," + extra) + "}";
    }
    rt::Ref<TaskItem> row(int i) const { return rt::as<TaskItem>(tab->list()->getChildAt(i)); }
    rt::Ref<MainTaskTab> tab;
};

TEST_F(MainTaskTabTest, TheListPutsTasksOfTheRoleLevelFirstThenCompletedThenByType) {
    show("[" + task(1, "AVAILABLE", 30) + "," + task(2, "AVAILABLE", 1, R"("name":"x")") + "," +
         task(3, "COMPLETED", 1, R"("name":"x")") + "," + task(4, "AVAILABLE", 1, R"("name":"xQMy")") + "]");
    std::string order;
    for (int i = 0; i < tab->list()->numChildren(); ++i) order += std::to_string(row(i)->data().as<game::vo::task::TaskSimpleVO>()->task_id);
    EXPECT_EQ(order, "3421");
    ASSERT_TRUE(model()->selectedTask());
    EXPECT_EQ(model()->selectedTask()->task_id, 3u) << "the first row is selected";
    EXPECT_EQ(row(0)->name(), u"taskItem0");
}

TEST_F(MainTaskTabTest, AnEmptyListSelectsNothingAndLeavesTheDetailEmpty) {
    show("[" + task(1, "COMPLETED", 1) + "]");
    ASSERT_TRUE(model()->selectedTask());
    show("[]");
    EXPECT_FALSE(model()->selectedTask());
    EXPECT_EQ(tab->nameText->text(), u"");
    EXPECT_FALSE(tab->submitBtn->visible());
    EXPECT_FALSE(tab->getSubmitBtnPoint());
}

TEST_F(MainTaskTabTest, TheButtonsAndWarningFollowTheStatusAndTheLevel) {
    struct Case {
        const char* name;
        std::string task;
        bool accept, submit, submitEnabled, turnIn;
        const char16_t* warning;
    };
    const Case cases[] = {
        {"available", task(1, "AVAILABLE", 1), true, false, false, false, u""},
        {"completed", task(1, "COMPLETED", 1), false, true, true, false, u""},
        {"accepted", task(1, "ACCEPT", 1), false, true, false, false, u"Finish the targets"},
        {"accepted, paid", task(1, "ACCEPT", 1, R"("is_require_paid":true)"), false, true, false, true, u""},
        {"above the level", task(1, "COMPLETED", 21), false, false, false, false, u"Level 21 needed"},
        {"another status", task(1, "UNAVAILABLE", 1), false, false, false, false, u"Not now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show("[" + c.task + "]");
        EXPECT_EQ(tab->acceptBtn->visible(), c.accept);
        EXPECT_EQ(tab->submitBtn->visible(), c.submit);
        if (c.submit) EXPECT_EQ(tab->submitBtn->enabled(), c.submitEnabled);
        EXPECT_EQ(tab->turnInBtn->visible(), c.turnIn);
        EXPECT_EQ(tab->woringText->text(), c.warning);
        EXPECT_EQ(static_cast<bool>(tab->getSubmitBtnPoint()), c.submit && c.submitEnabled);
    }
}

TEST_F(MainTaskTabTest, TheTargetsAreJoinedWithoutSeparatorForTheLinkConversion) {
    show("[" + task(1, "ACCEPT", 1, R"("targets":[{"text":"X"},{"text":"Y"},{"text":"Z"}])") + "]");
    const auto& asked = game::module::task::TaskGuideManager::getInstance()->asked();
    EXPECT_NE(std::find(asked.begin(), asked.end(), rt::String(u"XYZ|2f70b4")), asked.end());
}

TEST_F(MainTaskTabTest, RowsColourTheTitleByRarityAndMarkTheirStatus) {
    show("[" + task(1, "ACCEPT", 1, R"("rare":7)") + "," + task(2, "COMPLETED", 1, R"("rare":2)") + "," +
         task(3, "ACCEPT", 30, R"("rare":2)") + "]");
    ASSERT_EQ(tab->list()->numChildren(), 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(row(i)->ask && row(i)->cross && row(i)->nameText);
    const auto byId = [&](std::uint32_t id) -> rt::Ref<TaskItem> {
        for (int i = 0; i < 3; ++i)
            if (row(i)->data().as<game::vo::task::TaskSimpleVO>()->task_id == id) return row(i);
        return nullptr;
    };
    EXPECT_EQ(byId(1)->nameText->textColor(), 0xFFFFFFu);
    EXPECT_TRUE(byId(1)->ask->visible());
    EXPECT_FALSE(byId(1)->cross->visible());
    EXPECT_EQ(byId(2)->nameText->textColor(), 0x36C411u);
    EXPECT_TRUE(byId(2)->cross->visible());
    EXPECT_FALSE(byId(2)->ask->visible());
    EXPECT_EQ(byId(3)->nameText->textColor(), 0x666666u) << "above the role's level";
    EXPECT_FALSE(byId(3)->ask->visible());
    EXPECT_FALSE(byId(3)->cross->visible());
}

}  // namespace
