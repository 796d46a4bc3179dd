// The captain's skills end to end: the bundled client reaches the main city, the HUD's right-hand
// menu opens the skills window on its navigation tab with the bundled server's skills, each in its
// own place of the grid, where a tap chooses it; a study passes the cool-down check and raises the
// shown level with the server's answer. Each tab lists its own category's skills.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/Common.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/cdList/CdlistItem.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/skills/Skills.h"
#include "game/module/skills/SkillsItem.h"
#include "game/module/skills/SkillsTab.h"
#include "game/vo/main/MainVO.h"
#include "game/utils/GameFormat.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/skills/SkillVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using testsupport::LocalServer;
using testsupport::namePath;

class SkillsTest : public BundledClientFixture {
protected:
    // Opens the skills window from the HUD's right-hand menu; its navigation tab once the bundled
    // skills show with the first one selected (the sailing skill at level 3), else null.
    rt::Ref<game::module::skills::SkillsTab> openNavigationTab() {
        using game::module::skills::Skills;
        if (!clickRightMenu(u"ability") || !settle([&] { return Skills::exists() && Skills::existing()->panel(); }))
            return nullptr;
        auto tab = Skills::existing()->tab(u"navigationTab");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!tab || !settle([&] { return tab->items().size() == 6u && main->selectedSkill(); })) return nullptr;
        return tab;
    }
    static bool studied() {
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        return main->selectedSkill() && main->selectedSkill()->level == 4u;
    }
};

TEST_F(SkillsTest, TheRightMenuOpensTheSkillsAndAStudyRaisesTheShownLevel) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto tab = openNavigationTab();
    ASSERT_TRUE(tab);
    using game::module::skills::Skills;
    EXPECT_EQ(Skills::existing()->panel().get(), static_cast<game::display::GameSprite*>(tab.get()));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    EXPECT_EQ(tab->items()[0]->name(), u"sailing");
    EXPECT_EQ(main->selectedSkill()->skill_id, 26u);
    EXPECT_EQ(main->selectedSkill()->title, u"Sailing");
    EXPECT_EQ(tab->lvText->text(), u"Level 3");

    // The engineering skill beside it, then sailing again, each tapped where it lies.
    const auto item = [&](const char16_t* name) {
        for (const auto& i : tab->items())
            if (i->name() == name) return i;
        return rt::Ref<game::module::skills::SkillsItem>();
    };
    ASSERT_TRUE(item(u"engineering") && item(u"sailing"));
    input.clickOn(namePath(*item(u"engineering")));
    ASSERT_TRUE(settle([&] { return main->selectedSkill() && main->selectedSkill()->skill_id == 28u; }));
    EXPECT_EQ(tab->nameText->text(), u"Engineering");
    input.clickOn(namePath(*item(u"sailing")));
    ASSERT_TRUE(settle([&] { return main->selectedSkill() && main->selectedSkill()->skill_id == 26u; }));
    ASSERT_TRUE(tab->upgradeBtn->visible() && tab->upgradeBtn->enabled());
    // The button says what it does (not the window's title).
    EXPECT_EQ(tab->upgradeBtn->label(), u"Study");

    input.clickOn(namePath(*tab->upgradeBtn));
    ASSERT_TRUE(settle(studied));
    EXPECT_EQ(main->selectedSkill()->skill_id, 26u);
    EXPECT_EQ(tab->lvText->text(), u"Level 4");
    EXPECT_TRUE(tab->getChildByName(u"upview")) << "the success mark";
}

// Each tab lists its own category's skills, at the places the layout gives them.
TEST_F(SkillsTest, EachTabListsItsOwnCategorysSkills) {
    using game::module::skills::Skills;
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openNavigationTab());
    const auto window = Skills::existing();
    struct Row {
        const char16_t* tab;
        std::vector<std::string> skills;
    };
    const Row rows[] = {
        {u"commanderTab", {"command", "crew", "stowage", "discipline"}},
        {u"tradeTab", {"haggling", "bookkeeping", "appraisal"}},
        {u"battleTab", {"broadside", "gunnery", "boarding"}},
        {u"skillFormationTab", {"lineAhead", "wedge", "crescent"}},
        {u"navigationTab", {"sailing", "victualling", "engineering", "provision", "charts", "rigging"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(rt::String(row.tab).toUtf8());
        const auto button = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), row.tab);
        ASSERT_TRUE(button);
        player().clickOn(namePath(*button));
        const auto tab = window->tab(row.tab);
        ASSERT_TRUE(tab);
        const auto names = [&] {
            std::vector<std::string> out;
            for (const auto& i : tab->items()) out.push_back(i->name().toUtf8());
            return out;
        };
        ASSERT_TRUE(settle([&] { return window->panel().get() == tab.get() && names() == row.skills; }))
            << testing::PrintToString(names());
        // Laid out apart: no two items at one place.
        std::set<std::pair<double, double>> places;
        for (const auto& i : tab->items()) places.insert({i->x(), i->y()});
        EXPECT_EQ(places.size(), row.skills.size());
    }
}

// A server (or a machine) that takes seconds of real time to answer: the client's clock waits
// for the reply, so the request overlay's time-out never drops it, however slow the machine.
TEST_F(SkillsTest, AStudyAnsweredSecondsLateInRealTimeStillRaisesTheLevel) {
    auto options = bundledServer();
    options.replyDelayMs["skills/upgrade"] = 3000;
    LocalServer server(options);
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto tab = openNavigationTab();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->lvText->text(), u"Level 3");

    player().clickOn(namePath(*tab->upgradeBtn));
    ASSERT_TRUE(settle(studied));
    EXPECT_EQ(tab->lvText->text(), u"Level 4");
    EXPECT_TRUE(tab->getChildByName(u"upview")) << "the success mark";
}

// The battle and formation tabs count down the battle study queue ("study2"), not the study
// queue the other tabs show: free at the login while the study queue runs, then the time a battle
// study started, in both tabs.
TEST_F(SkillsTest, TheBattleTabsRowCountsDownTheBattleStudyQueue) {
    using game::module::gameUI::cdList::CdlistItem;
    using game::module::skills::Skills;
    using game::common::lang;
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openNavigationTab());
    const auto window = Skills::existing();
    const auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    ASSERT_TRUE(cd && cd->study() && cd->study2());
    ASSERT_GT(cd->study()->queues->length(), 0);
    ASSERT_GT(game::vo::main::CoolDownQueuesVO::getInstanceByObject(cd->study()->queues->get(0))->left_time, 0u)
        << "the login's study queue runs";
    const auto openTab = [&](const char16_t* name) {
        const auto button = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), name);
        if (!button) return rt::Ref<game::module::skills::SkillsTab>();
        player().clickOn(namePath(*button));
        const auto tab = window->tab(name);
        return settle([&] { return tab && window->panel().get() == tab.get() && !tab->items().empty(); }) ? tab : nullptr;
    };
    const auto row = [](const game::module::skills::SkillsTab& tab) {
        return tab.study2->numChildren() > 0 ? rt::as<CdlistItem>(tab.study2->getChildAt(0)) : nullptr;
    };
    const rt::String title = lang(u"200440");

    const auto battle = openTab(u"battleTab");
    ASSERT_TRUE(battle);
    ASSERT_TRUE(row(*battle));
    EXPECT_TRUE(battle->study2->visible());
    EXPECT_EQ(row(*battle)->cdText->superText(), title + lang(u"200427")) << "the battle queue is free";

    // A battle study: its reply's battle queue runs 15 minutes, and the row follows it.
    player().clickOn(namePath(*battle->upgradeBtn));
    ASSERT_TRUE(settle([&] { return row(*battle)->_leftTime > 0; })) << row(*battle)->cdText->superText().toUtf8();
    const auto counts = [&](CdlistItem& r) {
        EXPECT_GT(r._leftTime, 880);
        EXPECT_LE(r._leftTime, 900);
        EXPECT_EQ(r.cdText->superText(),
                  title + lang(u"200400") + game::utils::GameFormat::getTimeStringByMillisecond(r._leftTime * 1000));
    };
    counts(*row(*battle));

    const auto formation = openTab(u"skillFormationTab");
    ASSERT_TRUE(formation && row(*formation));
    SCOPED_TRACE("the formation tab");
    counts(*row(*formation));
}

}  // namespace
