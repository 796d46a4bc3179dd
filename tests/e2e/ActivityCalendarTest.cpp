// The weekly activity calendar end to end: the HUD's assistant button opens the window, its tab
// button "activityWeekTab" asks "assistant/games"; the weekly entries show in the server's order
// with the online-time entry after them. Its row shows the login information's online chests;
// the takable chest's take button sends "assistant/take_online_rewards" with its chest, the
// model marks that chest taken and its rebuilt row shows "2700027" without a button. The pager's
// second page opens on the invitation entry, whose friend button opens the mailbox's friends tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentTakeOnLineRewardsEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/ActivityGameItem.h"
#include "game/module/assistent/ActivityOnlineItem.h"
#include "game/module/assistent/ActivityTab.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/information/Information.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::assistent::ActivityGameItem;
using game::module::assistent::ActivityOnlineItem;
using game::module::assistent::Assistent;
using game::vo::assistent::AssistentGameSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

// Adds nothing of its own to the bundled-client fixture; the derived name only gives these tests
// their own suite.
class ActivityCalendarTest : public BundledClientFixture {};

// One continuous session in which each step starts from the state the previous one left, so the
// order of the taps matters. After each tap that opens, loads or rebuilds something, the test
// settles on the resulting state before it reads or taps further.
TEST_F(ActivityCalendarTest, TheWeeklyCalendarEndsWithTheOnlineChestsAndATakenChestShowsTaken) {
    // Declared before the client, so it is destroyed after it and the client has a server for its
    // whole life.
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    std::vector<std::uint32_t> taken;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_ASSISTENT);
    // The listener is in place before the first tap, so no take event can be missed. It writes to
    // the local vector by reference, which is why the token is kept and handed back at the end.
    auto token = channel->addEventListener(game::events::assistent::AssistentTakeOnLineRewardsEvent::EVENT_ID, [&](rt::Event& e) {
        if (auto t = dynamic_cast<game::events::assistent::AssistentTakeOnLineRewardsEvent*>(&e)) taken.push_back(t->chest_id);
    }, false, 100);

    auto& input = player();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.haituBtn");
    ASSERT_TRUE(settle([&] { return Assistent::exists() && Assistent::existing()->panel(); }));
    const auto window = Assistent::existing();
    rt::Ref<game::components::TabButton> weekButton;
    // The button is found by name, not position, so reordering the tabs does not matter. With no
    // match the reference stays null and the next assertion stops the test.
    for (const auto& b : window->tabBtnBar()->list())
        if (b->name() == u"activityWeekTab") weekButton = b;
    ASSERT_TRUE(weekButton);
    input.clickOn(namePath(*weekButton));
    const auto tab = window->activityWeekTab();
    // The request count alone would not do: it can rise before the reply has filled the list, and
    // the checks below read that data.
    ASSERT_TRUE(settle([&] { return count(server, "assistant/games") >= 1 && tab->stage() && tab->list()->data(); }));

    // The weekly entries of the reply in its order, then the online entry (the invite one after it).
    std::vector<std::string> names;
    for (int i = 0; i < tab->activityData()->length(); ++i)
        names.push_back(tab->activityData()->getValueByIndex(i).as<AssistentGameSimpleVO>()->name.toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"A_POPULAR_02", "A_PIRATE", "A_RECRUIT", "A_BLESS", "A_TRADE", "A_VOYAGE",
                                               "A_GUILD", "A_ON_LINE", "A_INVITE"}));
    // Nine entries make two pages. Row names count from 0, so "row7" is the eighth entry,
    // A_ON_LINE, while A_INVITE at index 8 is left for the second page.
    EXPECT_EQ(tab->page()->pageNum(), 2);
    const auto onlineRow = rt::as<ActivityGameItem>(tab->list()->getChildByName(u"row7"));
    ASSERT_TRUE(onlineRow);
    EXPECT_EQ(onlineRow->nameText->text(), game::common::lang(u"2700026"));

    input.clickOn(namePath(*onlineRow));
    // A chest's row is named after its id, here "online" plus 1002, the same number the event and
    // the model key carry further down.
    ASSERT_TRUE(settle([&] { return tab->onlineIcon()->visible() && tab->onlineIcon()->getChildByName(u"online1002"); }));
    const auto takable = rt::as<ActivityOnlineItem>(tab->onlineIcon()->getChildByName(u"online1002"));
    ASSERT_TRUE(takable && takable->rewardBtn && takable->rewardBtn->visible());
    EXPECT_EQ(tab->timeText->text(), game::utils::StringUtil::substitute(game::common::lang(u"2700029"), 2));
    input.clickOn(namePath(*takable->rewardBtn));
    // Checked without settling, so the event must have been dispatched by the time the click
    // returns. Comparing the whole vector also rules out a second event or another chest.
    EXPECT_EQ(taken, std::vector<std::uint32_t>{1002});

    const auto& vo = game::model::AssistentModelLocator::getInstance()->assistentVO;
    ASSERT_TRUE(settle([&] {
        const auto chest = vo->onlineRewards()->getValueByKey(rt::Value(1002u)).as<game::vo::assistent::AssistentOnlineRewardSimpleVO>();
        // Exactly one request is required; a repeated one would keep this condition false and fail
        // the wait.
        return count(server, "assistant/take_online_rewards") == 1 && chest && chest->is_taken;
    }));
    ASSERT_TRUE(settle([&] {
        const auto row = rt::as<ActivityOnlineItem>(tab->onlineIcon()->getChildByName(u"online1002"));
        // The old and the rebuilt row share a name, so only comparing the objects shows that the
        // rebuild has happened.
        return row && row != takable;
    })) << "the rows are rebuilt on the online entry";
    // Looked up again because takable still refers to the row that was tapped, not to its
    // replacement.
    const auto rebuilt = rt::as<ActivityOnlineItem>(tab->onlineIcon()->getChildByName(u"online1002"));
    EXPECT_EQ(rebuilt->rewardText->text(), game::common::lang(u"2700027"));
    EXPECT_TRUE(rebuilt->rewardText->visible());
    EXPECT_FALSE(rebuilt->rewardBtn->visible());
    // The rebuild must leave the selection where it was.
    EXPECT_EQ(tab->list()->selectedItem().as<AssistentGameSimpleVO>()->name, u"A_ON_LINE");

    // No row is tapped after the page turn, so turning the page must itself select A_INVITE.
    input.clickOn(namePath(*tab->page()->nextBtn()));
    ASSERT_TRUE(settle([&] {
        const auto chosen = tab->list()->selectedItem().as<AssistentGameSimpleVO>();
        return chosen && chosen->name == u"A_INVITE" && tab->friendBtn && tab->friendBtn->stage();
    }));
    input.clickOn(namePath(*tab->friendBtn));
    using game::module::information::Information;
    ASSERT_TRUE(settle([] { return Information::exists() && Information::existing()->stage(); }));
    // The reference taken at the start lets the window be asked for its stage even after it has
    // closed.
    EXPECT_FALSE(window->stage()) << "the mailbox takes the assistant's place";
    channel->removeEventListener(game::events::assistent::AssistentTakeOnLineRewardsEvent::EVENT_ID, token);
}

}  // namespace
