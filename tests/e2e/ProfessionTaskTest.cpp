// The profession tab end to end: the HUD's task button opens the task window, its profession tab
// button (by name) shows the profession tasks the server lists ("tasks/profession") with the
// profession cool-down of "role/cd"; a tap on a row shows its task, and the row's "set
// profession" link opens the choice window with that profession's price, whose button sends the
// switch ("tasks/set_profession") and closes it; the reply's profession then heads the list as the
// role's own row, whose mark and link stand side by side inside the row, and the tab's back button
// closes the window.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/task/profession/SetProfessionEvent.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/task/ActivityItem.h"
#include "game/module/task/ProfessionTaskTab.h"
#include "game/module/task/ProfessionTaskWindow.h"
#include "game/module/task/Task.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::task::ActivityItem;
using game::module::task::ProfessionTaskWindow;
using game::module::task::Task;
using game::vo::task::TaskSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class ProfessionTaskTest : public BundledClientFixture {};

TEST_F(ProfessionTaskTest, TheProfessionTabListsTheTasksAndARowsLinkSwitchesTheProfession) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    std::vector<std::uint32_t> switches;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_TASK);
    using game::events::task::profession::SetProfessionEvent;
    auto token = channel->addEventListener(SetProfessionEvent::EVENT_ID, [&](rt::Event& e) {
        if (auto s = dynamic_cast<SetProfessionEvent*>(&e)) switches.push_back(s->prof_id);
    }, false, 100);

    auto& input = player();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
    ASSERT_TRUE(settle([&] { return Task::exists() && Task::existing()->panel(); }));
    const auto window = Task::existing();
    const auto tab = window->getProfessionTaskTab();
    const auto button = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), u"professionTaskTab");
    ASSERT_TRUE(button);
    input.clickOn(namePath(*button));
    ASSERT_TRUE(settle([&] { return window->panel().get() == static_cast<game::display::GameSprite*>(tab.get()); }));
    EXPECT_EQ(tab->name(), u"professionTaskTab");
    EXPECT_TRUE(tab->taskOk && tab->taskNo && tab->clearCDBtn && tab->cancelBtn && tab->goldTaskBtn)
        << "every part of the bundled layout";

    const auto& profession = game::model::TaskModelLocator::getInstance()->profession;
    ASSERT_TRUE(settle([&] { return count(server, "tasks/profession") == 1 && tab->list()->numChildren() == 3; }));
    ASSERT_TRUE(profession->selectedTask());
    EXPECT_EQ(profession->selectedTask()->role_task_id, u"pt22") << "no profession of its own: the first task is selected";
    EXPECT_EQ(tab->nameText->text(), u"Scout the coast");
    EXPECT_TRUE(tab->submitBtn->visible());
    EXPECT_FALSE(tab->submitBtn->enabled()) << "accepted, its targets not met";
    EXPECT_EQ(tab->getSelectTask(), profession->selectedTask());
    ASSERT_TRUE(tab->coolDown);
    EXPECT_TRUE(settle([&] { return tab->professionTime() > 0; })) << "role/cd's profession record counts down";

    // The merchant's row (task 21, profession 2) offers the switch through its link.
    rt::Ref<ActivityItem> merchant;
    for (int i = 0; i < tab->list()->numChildren(); ++i)
        if (auto row = rt::as<ActivityItem>(tab->list()->getChildAt(i)); row && row->data().as<TaskSimpleVO>()->task_id == 21)
            merchant = row;
    ASSERT_TRUE(merchant && merchant->setProfessionBtn());
    EXPECT_TRUE(merchant->setProfessionBtn()->visible());
    EXPECT_EQ(merchant->numTxt->text(), u"Ⅱ");
    EXPECT_TRUE(merchant->icon()) << "the business family's icon";
    input.clickOn(namePath(*merchant));
    ASSERT_TRUE(settle([&] { return profession->selectedTask() && profession->selectedTask()->task_id == 21; }));
    EXPECT_EQ(tab->nameText->text(), profession->selectedTask()->title);
    input.clickOn(namePath(*merchant->setProfessionBtn()));
    ASSERT_TRUE(settle([&] { return ProfessionTaskWindow::exists() && ProfessionTaskWindow::existing()->stage(); }));
    const auto choice = ProfessionTaskWindow::existing();
    ASSERT_TRUE(choice->goldText && choice->submitBtn);
    EXPECT_NE(choice->goldText->text().indexOf(u"200"), -1) << choice->goldText->text().toUtf8();
    EXPECT_TRUE(switches.empty());

    input.clickOn(namePath(*choice->submitBtn));
    EXPECT_EQ(switches, std::vector<std::uint32_t>{2u});
    ASSERT_TRUE(settle([&] {
        return count(server, "tasks/set_profession") == 1 && profession->currentProfession() &&
               profession->currentProfession()->_prof_id == 2 && tab->list()->numChildren() == 4;
    }));
    EXPECT_TRUE(settle([&] { return !choice->stage(); })) << "the choice window closes";
    const auto own = rt::as<ActivityItem>(tab->list()->getChildAt(0));
    ASSERT_TRUE(own && own->nameText);
    EXPECT_EQ(own->nameText->text(), u"Merchant") << "the role's own profession heads the list";
    EXPECT_TRUE(own->currentTxt->visible());
    ASSERT_TRUE(profession->selectedTask());
    EXPECT_EQ(profession->selectedTask()->title, u"Merchant");
    EXPECT_EQ(tab->skillsSprite()->numChildren(), 1) << "its one effect";
    // Rows of the role's profession show the current mark beside the link: each link inside its
    // row, and nothing on the tab over another or cut.
    const auto stage = rt::Stage::getInstance();
    for (int i = 0; i < tab->list()->numChildren(); ++i) {
        const auto row = rt::as<ActivityItem>(tab->list()->getChildAt(i));
        if (!row || !row->setProfessionBtn()->visible()) continue;
        const auto link = look::Box::of(row->setProfessionBtn()->getBounds(stage.get()));
        const auto back = look::Box::of(row->bg1->getBounds(stage.get()));
        EXPECT_TRUE(link.x0 >= back.x0 && link.x1 <= back.x1 && link.y0 >= back.y0 && link.y1 <= back.y1)
            << row->nameText->text().toUtf8() << ": the link at " << look::describe(link) << ", the row at " << look::describe(back);
    }
    EXPECT_EQ(look::check(*window, "task", "professionTaskTab (own profession)", look::windowFrame(*window)), 0u);
    input.clickOn(namePath(*tab->cancelBtn));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
    channel->removeEventListener(SetProfessionEvent::EVENT_ID, token);
}

}  // namespace
