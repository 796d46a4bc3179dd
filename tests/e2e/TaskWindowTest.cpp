// The task window end to end: the HUD's task button opens the window on its main tab, which asks
// for the main tasks and selects the completed task 1 with its hand-in button enabled; the hand-in
// sends task 1, and once the reply has landed the main list holds task 2, the first row shows its
// title. The open window's frame lies over the HUD behind it; closed and opened again, the window
// asks again and shows task 2. The daily tab, reached by its tab button, asks for the daily tasks,
// selects the rarest; a tap on another row's background shows that task, and one on the first
// row's right-hand part brings the rarest back. Accepting it sends its instance id; the reply's list selects it accepted
// with its give-up and gold buttons. Given up, it is offered again, and the refresh asks through
// the pay panel before it is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/task/SubmitTaskEvent.h"
#include "game/events/task/daily/AcceptDailyTaskEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/task/DailyTaskTab.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/Task.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/module/task/TaskItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Error.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::task::Task;
using game::module::task::TaskItem;
using testsupport::LocalServer;
using testsupport::namePath;

class TaskWindowTest : public BundledClientFixture {};

TEST_F(TaskWindowTest, TheTaskButtonOpensTheMainTasksAndAHandInBringsTheNextTask) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    std::vector<std::string> sent;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_TASK);
    auto token = channel->addEventListener(game::events::task::SubmitTaskEvent::EVENT_ID, [&](rt::Event& e) {
        if (auto s = dynamic_cast<game::events::task::SubmitTaskEvent*>(&e)) sent.push_back(s->role_task_id.toUtf8());
    }, false, 100);

    auto& input = player();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
    ASSERT_TRUE(settle([&] { return Task::exists() && Task::existing()->panel(); }));
    const auto window = Task::existing();
    const auto tab = window->getMainTaskTab();
    EXPECT_EQ(window->panel().get(), static_cast<game::display::GameSprite*>(tab.get()));
    EXPECT_EQ(tab->name(), u"mainTaskTab");
    const auto& main = game::model::TaskModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] { return main->selectedTask() && main->selectedTask()->task_id == 1; }));
    EXPECT_EQ(count(server, "tasks/main"), 1u);
    ASSERT_TRUE(tab->submitBtn);
    EXPECT_TRUE(tab->submitBtn->visible());
    EXPECT_TRUE(tab->submitBtn->enabled());
    EXPECT_TRUE(window->getSubmitBtnPoint());
    EXPECT_EQ(tab->nameText->text(), u"First voyage");
    EXPECT_EQ(tab->targetText->text(), u"Leave the harbour") << "the targets' titles go through the link conversion";

    input.clickOn(namePath(*tab->submitBtn));
    EXPECT_EQ(sent, std::vector<std::string>{"rt1"});
    EXPECT_FALSE(window->getSubmitBtnPoint()) << "the button is disabled right after the click";
    ASSERT_TRUE(settle([&] { return count(server, "tasks/submit") == 1 && main->selectedTask() && main->selectedTask()->task_id == 2; }));
    const auto list = main->taskList->showList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 1);
    const auto row = rt::as<TaskItem>(tab->list()->getChildByName(u"taskItem0"));
    ASSERT_TRUE(row && row->nameText);
    EXPECT_EQ(row->nameText->text(), u"First trade");
    EXPECT_EQ(main->selectedTask()->task_id, 2u);
    EXPECT_TRUE(tab->acceptBtn->visible());

    // The open window's frame lies over the HUD's task button: a player closes the window first.
    try {
        input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
        ADD_FAILURE() << "the tap went through the open window";
    } catch (const rt::ArgumentError& e) {
        EXPECT_NE(e.message().toUtf8().find(".windowLayer." + window->name().toUtf8() + ".background\""), std::string::npos)
            << e.message().toUtf8();
    }
    ASSERT_TRUE(window->closeBtn());
    input.clickOn(namePath(*window->closeBtn()));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
    ASSERT_TRUE(settle([&] {
        return count(server, "tasks/main") == 2 && window->stage() && tab->list()->getChildByName(u"taskItem0") &&
               tab->nameText->text() == u"First trade";
    }));
    EXPECT_EQ(main->selectedTask()->task_id, 2u);
    channel->removeEventListener(game::events::task::SubmitTaskEvent::EVENT_ID, token);
}

TEST_F(TaskWindowTest, TheDailyTabListsTheDailyTasksAndAcceptsTheSelectedOne) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    std::vector<std::string> accepted;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_TASK);
    using game::events::task::daily::AcceptDailyTaskEvent;
    auto token = channel->addEventListener(AcceptDailyTaskEvent::EVENT_ID, [&](rt::Event& e) {
        if (auto a = dynamic_cast<AcceptDailyTaskEvent*>(&e))
            accepted.push_back(a->role_task_id.toUtf8() + (a->cancel_old ? " cancel_old" : ""));
    }, false, 100);

    auto& input = player();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
    ASSERT_TRUE(settle([&] { return Task::exists() && Task::existing()->panel(); }));
    const auto window = Task::existing();
    const auto dailyButton = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), u"dailyTaskTab");
    ASSERT_TRUE(dailyButton);
    input.clickOn(namePath(*dailyButton));
    const auto tab = window->getDailyTaskTab();
    ASSERT_TRUE(settle([&] { return window->panel().get() == static_cast<game::display::GameSprite*>(tab.get()); }));
    EXPECT_EQ(tab->name(), u"dailyTaskTab");
    const auto& daily = game::model::TaskModelLocator::getInstance()->daily;
    ASSERT_TRUE(settle([&] { return daily->selectedTask() && tab->list()->numChildren() == 3; }));
    EXPECT_EQ(count(server, "tasks/daily"), 1u);
    EXPECT_EQ(daily->selectedTask()->role_task_id, u"rd2") << "the rarest task comes first";
    EXPECT_EQ(tab->frequencyText->text(), u"3 / 10");
    EXPECT_EQ(tab->nameText->text(), u"Pirate patrol");
    EXPECT_EQ(tab->starContainer()->numChildren(), 10);
    EXPECT_TRUE(tab->refreshBtn->visible());
    ASSERT_TRUE(tab->acceptBtn->visible());

    const auto row = [&](int i) { return rt::as<TaskItem>(tab->list()->getChildAt(i)); };
    ASSERT_TRUE(row(0) && row(1));
    input.clickOn(namePath(*row(1)->bg1));
    ASSERT_TRUE(settle([&] { return daily->selectedTask() && daily->selectedTask()->role_task_id != u"rd2"; }));
    EXPECT_EQ(tab->nameText->text(), daily->selectedTask()->title);
    // A tap on the row's right end, by its marks, selects it too.
    const rt::Point right = row(0)->localToGlobal(rt::Point(row(0)->bg1->width() - 6, row(0)->bg1->height() / 2));
    input.click(right.x, right.y);
    ASSERT_TRUE(settle([&] { return daily->selectedTask() && daily->selectedTask()->role_task_id == u"rd2"; }));
    ASSERT_TRUE(tab->acceptBtn->visible());

    input.clickOn(namePath(*tab->acceptBtn));
    EXPECT_EQ(accepted, std::vector<std::string>{"rd2"}) << "no task was accepted: no question";
    ASSERT_TRUE(settle([&] {
        return count(server, "tasks/accept") == 1 && daily->selectedTask() && daily->selectedTask()->status == u"ACCEPT";
    }));
    EXPECT_EQ(daily->selectedTask()->role_task_id, u"rd2") << "the reply echoes the accepted task";
    EXPECT_TRUE(tab->isHaveDailyTask());
    EXPECT_FALSE(tab->acceptBtn->visible());
    EXPECT_TRUE(tab->cancelTaskBtn->visible());
    EXPECT_TRUE(tab->goldBtn->visible());

    // Given up, the task is offered again; the refresh asks through the pay panel.
    input.clickOn(namePath(*tab->cancelTaskBtn));
    ASSERT_TRUE(settle([&] {
        return count(server, "tasks/cancel") == 1 && daily->selectedTask() && daily->selectedTask()->status == u"AVAILABLE";
    }));
    EXPECT_FALSE(tab->isHaveDailyTask());
    EXPECT_TRUE(tab->acceptBtn->visible());
    ASSERT_TRUE(tab->refreshBtn->visible());
    input.clickOn(namePath(*tab->refreshBtn));
    using game::module::PayPanel;
    ASSERT_TRUE(settle([&] { return PayPanel::exists() && PayPanel::existing()->isShow(); }));
    EXPECT_EQ(count(server, "tasks/daily_refresh"), 0u) << "asks first";
    input.clickOn(namePath(*PayPanel::existing()->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "tasks/daily_refresh") == 1 && tab->list()->numChildren() == 3; }));
    EXPECT_EQ(tab->frequencyText->text(), u"3 / 10");
    channel->removeEventListener(AcceptDailyTaskEvent::EVENT_ID, token);
}

}  // namespace
