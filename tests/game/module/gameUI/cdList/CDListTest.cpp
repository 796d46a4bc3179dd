// The cool-down list: which widgets show in which scene and feature state, how they stack, the
// review notice, and the task target under the last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoolDownFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/SceneName.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/cdList/CDWidget.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "support/FakeGameUI.h"
#include "support/UiFixture.h"

using game::module::feature::FeatureManager;
using game::module::feature::FeatureViewKey;
using game::module::gameUI::cdList::CDList;

namespace {

// Checks which cool-down widgets the list shows and where they stand, by setting scene, build and
// feature states and then reading the visible widgets as text. The list arranges itself when it is
// made and again when the review notice arrives; a state changed in between has no effect until
// then. For that reason each test sets its states first and then makes a list or sends the notice.
// The last test follows the task target, which the list takes in as its own child and places below
// the last widget shown.
class CDListTest : public CoolDownFixture {
protected:
    static void scene(std::int32_t id) { game::model::MainModelLocator::getInstance()->main->nowScene(id); }
    // The shown widgets as "key@y", in list order.
    static std::vector<std::string> shown(const CDList& list) {
        std::vector<std::string> out;
        // Hidden widgets stay in the list and are left out here, so the strings give the order and
        // position of the visible ones only.
        for (const auto& w : list._cdList)
            if (w->visible()) out.push_back(w->getKey().toUtf8() + "@" + std::to_string(static_cast<int>(w->y())));
        return out;
    }
    // The notice travels through the "main" dispatcher and not through the list, so it reaches
    // whichever lists are alive.
    static void review() {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            u"main", rt::make<game::mvc::control::MvcEvent>(u"REVIEW_FEATURE_VIEW"));
    }
};

TEST_F(CDListTest, ScenesAndFeatureStatesChooseAndStackTheWidgets) {
    using game::common::SceneName;
    // A one-line widget is 20 high and the gap is 5, so the positions run 5, then 5 + 20 + 5 = 30,
    // then 55. With two lines the first is 40 high and the next moves to 5 + 40 + 5 = 50, then 75.
    struct Case {
        const char* name;
        std::int32_t scene;
        bool app;
        int discoverLines;
        std::vector<int> regions;
        std::vector<std::string> shown;
    } cases[] = {
        {"two one-line widgets", SceneName::MAIN_CITY, false, 1, {}, {"DiscoverCD@5", "StoryCD@30", "ExchangeCD@55"}},
        {"two lines move the next by 40 + gap", SceneName::MAIN_CITY, false, 2, {}, {"DiscoverCD@5", "StoryCD@50", "ExchangeCD@75"}},
        {"at sea: sailing only", SceneName::NAVIGATE, false, 1, {}, {"NavigateCD@5"}},
        {"at sea with Africa open", SceneName::NAVIGATE, false, 1, {79}, {"NavigateCD@5", "VoyageCD@30"}},
        {"at sea with the North Sea open", SceneName::NAVIGATE, false, 1, {77}, {"NavigateCD@5", "VoyageCD@30"}},
        {"app discovery: discovery only, whatever its state", SceneName::DISCOVER, true, 1, {}, {"DiscoverCD@5"}},
        {"web discovery: the general rule", SceneName::DISCOVER, false, 1, {}, {"DiscoverCD@5", "StoryCD@30", "ExchangeCD@55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, since the flag is static and would otherwise carry over from the
        // case before.
        game::common::AppConfig::isApp() = c.app;
        layoutWith(5, c.discoverLines);
        // Discovery and story open, exchange in its feature state, the rest locked (no state).
        states({{FeatureViewKey::CD_DISCOVER, c.app ? FeatureManager::HIDE : FeatureManager::SHOW},
                {FeatureViewKey::CD_STORY, FeatureManager::SHOW},
                {FeatureViewKey::CD_TRADE, FeatureManager::FEATURE},
                {FeatureViewKey::CD_NAVIGATE, FeatureManager::SHOW}});
        // Either region, 77 or 79, is enough by itself to bring up the voyage widget at sea;
        // without one only sailing shows.
        game::model::FeatureModelLocator::getInstance()->shows = ids(c.regions);
        scene(c.scene);
        // Made last: the list reads scene, states and regions while it is being built, and no
        // notice is sent in this test.
        auto list = rt::make<CDList>();
        EXPECT_EQ(list->rowGap, 5);
        EXPECT_EQ(shown(*list), c.shown);
    }
}

TEST_F(CDListTest, TheListSortsAgainOnTheReviewNotice) {
    states({{FeatureViewKey::CD_STORY, FeatureManager::SHOW}});
    auto list = rt::make<CDList>();
    EXPECT_EQ(shown(*list), (std::vector<std::string>{"StoryCD@5"}));
    // The new state adds to the earlier one, so story stays open. The list does not move until the
    // notice, after which discovery takes the first place and pushes story to 30.
    states({{FeatureViewKey::CD_DISCOVER, FeatureManager::SHOW}});
    EXPECT_EQ(shown(*list), (std::vector<std::string>{"StoryCD@5"}));
    review();
    EXPECT_EQ(shown(*list), (std::vector<std::string>{"DiscoverCD@5", "StoryCD@30"}));
    // Sailing shows at sea although this test never gave it a state, and the two open widgets
    // disappear.
    scene(game::common::SceneName::NAVIGATE);
    review();
    EXPECT_EQ(shown(*list), (std::vector<std::string>{"NavigateCD@5"}));
    list.reset();
    review();  // a list gone leaves no listener behind
}

TEST_F(CDListTest, TheTaskTargetFollowsTheLastWidgetShown) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    // Builds the HUD's parts, among them the role info that holds the task target; without it the
    // next lines would have nothing to follow.
    hud->makeParts();
    ui->gameUI = hud;
    const auto target = hud->roleInfo->taskTarget();
    ASSERT_TRUE(target);
    app();
    auto list = rt::make<CDList>();
    // With no widget the target stands at the bare offset of 28; once story shows at 5, the offset
    // counts from there and gives 33.
    EXPECT_EQ(target->y(), 28) << "nothing shown";
    EXPECT_EQ(target->parent().get(), list.get());
    states({{FeatureViewKey::CD_STORY, FeatureManager::SHOW}});
    review();
    EXPECT_EQ(target->y(), 5 + 28);
    // Takes the fake HUD off the shared interface again before the test ends.
    ui->gameUI = nullptr;
}

}  // namespace
