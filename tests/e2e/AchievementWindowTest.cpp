// The achievements window end to end: the HUD's achievement button opens the window on its title
// tab, which asks for the title achievements and shows the three scripted title rows, the first
// one chosen with its ranks (three first, two fastest completions). The completed title row's
// title choice sends "achieves/set_tag"; the reply's role carries the title, and the row is
// marked as the current title. A row chosen and the window closed while its rank request is on
// its way: the reply lands harmlessly. Every row of every sub-class whose condition the role's
// records meet (a piece its fleet holds, its ships, its blessing, its officer) is drawn done, the
// others of those kinds grey.
#include <gtest/gtest.h>

#include <utility>

#include "e2e/BundledClient.h"
#include "e2e/BundledRecords.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/RadioButton.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/achievement/AchievementRadio.h"
#include "game/module/achievement/AchievementRank.h"
#include "game/module/achievement/EquipAchievementItem.h"
#include "game/module/achievement/EquipAchievementTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::achievement::Achievement;
using game::module::achievement::EquipAchievementTab;
using testsupport::LocalServer;
using testsupport::namePath;

class AchievementWindowTest : public BundledClientFixture {};

std::string ids(const EquipAchievementTab& tab) {
    std::string out;
    for (const auto& row : tab.rows()) out += (out.empty() ? "" : ",") + std::to_string(row->achievement()->task_id);
    return out;
}

TEST_F(AchievementWindowTest, TheTitleTabShowsTheScriptedTitlesAndATitleCanBeSet) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = openAchievements();
    ASSERT_TRUE(window);
    const auto tab = window->titleAchievementTab();
    EXPECT_EQ(window->panel().get(), static_cast<game::display::GameSprite*>(tab.get())) << "the title tab by default";
    ASSERT_TRUE(settle([&] { return ids(*tab) == "1311,1312,1313" && count(server, "achieves/achieve_rank") == 1; }));
    EXPECT_EQ(count(server, "achieves/get_achieves"), 1u);
    const auto& model = *game::model::TaskModelLocator::getInstance()->achievementManageVO;
    EXPECT_EQ(model.equipComplate(), u"16%") << "one of the six title achievements completed";
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0 && tab->rank()->list()->numChildren() == 3; }));
    EXPECT_EQ(model.achievementFirstRankList()->length(), 3);

    const auto rows = tab->rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0]->selectTitleRadio->visible()) << "the completed title";
    EXPECT_FALSE(rows[1]->selectTitleRadio->visible());
    EXPECT_FALSE(rows[0]->selectTitleRadio->radio()->selected()) << "no title yet";
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*rows[0]->selectTitleRadio));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] {
        return count(server, "achieves/set_tag") == 1 && main->role() && main->role()->tag_id == 1311;
    }));
    EXPECT_TRUE(tab->rows()[0]->selectTitleRadio->radio()->selected()) << "marked as the current title";
    EXPECT_FALSE(tab->rows()[2]->selectTitleRadio->radio()->selected());
    EXPECT_EQ(count(server, "achieves/achieve_rank"), 1u) << "the chosen row's ranks came from the kept reply";

    // Another row's ranks asked for, and the window closed before they arrive.
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0; }));
    input.clickOn(namePath(*tab->rows()[1]));
    // Closed while that answer is still on its way. The request-wait veil keeps the player's taps
    // off the window until then, so the window goes as the client closes a window itself.
    ASSERT_GT(rt::Http::activeTransfers(), 0);
    game::common::UIManager::getInstance()->closeWindow(window);
    ASSERT_TRUE(settle([&] {
        return !window->stage() && count(server, "achieves/achieve_rank") == 2 && rt::Http::activeTransfers() == 0;
    }));
    EXPECT_TRUE(model.achievementRankDict.count(1312) == 1) << "the late reply is only kept";
}

// A row drawn done: its name in colour and its picture unfiltered (grey: 0xA7A7A7 and the grey
// filter).
bool drawnDone(const game::module::achievement::EquipAchievementItem& row) {
    return row.nameText->textColor() != 0xA7A7A7 && (!row.itemIcon()->filters() || row.itemIcon()->filters()->length() == 0);
}

TEST_F(AchievementWindowTest, EverySubClassListsItsAchievementsDoneWhereTheRoleMeetsThem) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = openAchievements();
    ASSERT_TRUE(window);
    // What the role's records meet, as the content test judges it.
    using namespace testsupport::records;
    const auto met = achievementsMet(bundledReplies(), contentJson("static/tasks.json"), contentJson("static/partners.json"));
    std::size_t judged = 0;
    using game::common::WindowName;
    const std::pair<const char16_t*, rt::Ref<EquipAchievementTab>> tabs[] = {
        {WindowName::ACHIEVEMENT_EQUIPMENT_TAB, window->itemAchievementTab()},
        {WindowName::ACHIEVEMENT_SHIP_TAB, window->shipAchievementTab()},
        {WindowName::ACHIEVEMENT_OTHER_TAB, window->otherAchievementTab()},
        {WindowName::ACHIEVEMENT_TITLE_TAB, window->titleAchievementTab()},
    };
    for (const auto& [name, tab] : tabs) {
        SCOPED_TRACE(rt::String(name).toUtf8());
        const auto button = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), name);
        ASSERT_TRUE(button && button->stage());
        ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0; }));
        input.clickOn(namePath(*button));
        ASSERT_TRUE(settle([&] {
            return window->panel().get() == static_cast<game::display::GameSprite*>(tab.get()) && !tab->rows().empty() &&
                   rt::Http::activeTransfers() == 0;
        }));
        const auto& codes = tab->subClasses();
        ASSERT_EQ(tab->radioList()->numChildren(), static_cast<int>(codes.size()));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            SCOPED_TRACE(codes[i].toUtf8());
            const auto radio = rt::as<game::module::achievement::AchievementRadio>(tab->radioList()->getChildAt(static_cast<int>(i)));
            ASSERT_TRUE(radio);
            input.clickOn(namePath(*radio));
            ASSERT_TRUE(settle([&] {
                const auto rows = tab->rows();
                return !rows.empty() && rows[0]->achievement() && rows[0]->achievement()->target_type == codes[i];
            }));
            for (const auto& row : tab->rows()) {
                const std::string task = std::to_string(row->achievement()->task_id);
                EXPECT_EQ(row->achievement()->target_type, codes[i]);
                EXPECT_FALSE(row->nameText->text().isEmpty()) << task << ": its target's name";
                if (const auto condition = met.find(task); condition != met.end()) {
                    ++judged;
                    EXPECT_EQ(drawnDone(*row), condition->second)
                        << task << " " << row->nameText->text().toUtf8() << (condition->second ? ": met, drawn grey" : ": not met, drawn done");
                }
            }
        }
    }
    EXPECT_GE(judged, 10u) << "the rows of the pieces, ships, blessing and officer";
}

}  // namespace
