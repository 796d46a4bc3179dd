/*
 * Sends scene numbers to the HUD's scene switch and reads back which parts of the screen are left.
 * The fixture hangs a fake HUD, chat, notice area and harbour on the UI, and the tests reach the
 * manager through enter. Some parts are judged by the show and hide calls the fake HUD records,
 * others by a flag on the part, and hidden() merges both into one string such as "right gift" to
 * compare with a table row. The recorded calls pile up, so the tables rebuild the whole state with
 * fresh() before each row.
 */
#include "game/common/GameUiManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "rt/SimpleButton.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace {

using game::common::GameUiManager;
using game::common::SceneName;
using game::utils::WorldGameActivityManager;

static_assert(ClosedSingleton<GameUiManager>);

// Only display() matters to these tests; the rest of the interface does nothing.
class FakeHarbour : public rt::Object, public game::module::mainHarbor::IMainHarbor {
    RT_CLASS(FakeHarbour, rt::Object)
public:
    // A real sprite, so hiding the harbour can be read from its visible flag.
    rt::Ref<rt::Sprite> view = rt::make<rt::Sprite>();
    rt::Ref<rt::DisplayObject> display() const override { return view; }
    void setBossImgVisible(bool) override {}
    void setBossImgDisappear() override {}
    rt::String category() const override { return u""; }
    void isShowName(bool) override {}
    void initCategory(const rt::String&) override {}
};
RT_DEFINE_CLASS(FakeHarbour, "testsupport.FakeHarbour") { c.implements<game::module::mainHarbor::IMainHarbor>(); }

class GameUiManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        hud = rt::make<testsupport::FakeGameUI>();
        // Must come before the lines that take chat and notifyPart, which are parts of the HUD.
        hud->makeParts();
        ui->gameUI = hud;
        chat = rt::as<testsupport::FakeChat>(hud->chat);
        // The UI and the HUD share one chat object, so hiding it through either is seen in the
        // same showing flag.
        ui->chatWindow = chat;
        notice = rt::as<testsupport::FakeSystemNotify>(hud->notifyPart);
        harbour = rt::make<FakeHarbour>();
        ui->mainHarbor = harbour;
    }
    void bossHarbour(bool on) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        // The id 28 makes the harbour the boss one for these tests; 1 is an ordinary harbour.
        h->harbor_id = on ? 28 : 1;
        game::model::MainModelLocator::getInstance()->main->harbor(h);
    }
    // A new test's state within one test.
    void fresh() {
        TearDown();
        SetUp();
    }
    static void enter(std::uint32_t scene) { GameUiManager::getInstance()->onSceneChange(scene); }

    // The last of a pair of recorded calls (true for the "show" one); fallback when neither was made.
    bool lastOf(const std::string& show, const std::string& hide, bool fallback = true) const {
        // Searches backwards, so the latest call of the pair decides. After "showRight",
        // "hideRight", "show" the pair for the right side gives false, because whole names are
        // compared and "show" belongs to another pair. A part without any call counts as shown.
        for (auto it = hud->calls.rbegin(); it != hud->calls.rend(); ++it) {
            if (*it == show) return true;
            if (*it == hide) return false;
        }
        return fallback;
    }
    // What is hidden, in a fixed order.
    std::string hidden() const {
        // The order here is the order of the words in the expected strings, so moving an entry
        // breaks the tables.
        std::vector<std::pair<const char*, bool>> shown = {
            {"hud", lastOf("show", "hide")},
            {"right", lastOf("showRight", "hideRight")},
            {"gift", lastOf("showGiftBtn", "hideGiftBtn")},
            {"role", hud->roleInfo->visible()},
            {"notify", notice->showing},
            {"cd", hud->cdList->visible()},
            {"bottom", hud->bottomBar->visible()},
            {"chat", chat->showing},
            {"story", hud->bottomBar->storyBtn->visible()},
            {"haitu", hud->bottomBar->haituBtn->visible()},
            {"harbour", harbour->view->visible()},
        };
        std::string out;
        // Names are joined with single blanks and none in front: gift and cd hidden give "gift
        // cd", nothing hidden gives "".
        for (const auto& [name, on] : shown)
            if (!on) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<testsupport::FakeChat> chat;
    rt::Ref<testsupport::FakeSystemNotify> notice;
    rt::Ref<FakeHarbour> harbour;
};

TEST_F(GameUiManagerTest, EachSceneTakesAwayItsPartsFromTheFullFrameAndFromTheBattle) {
    struct Case {
        std::uint32_t scene;
        bool isApp, boss;
        const char* hidden;
    };
    // One expected string serves both starts. Coming from a battle, the parts the battle hid must
    // return unless the new scene hides them too. The last row is a number beyond the known scenes
    // and hides nothing.
    const Case cases[] = {
        {SceneName::MAIN_CITY, false, false, ""},
        {SceneName::AUTO_TRADE, false, false, "gift"},
        {SceneName::AUTO_TRADE, true, false, "gift cd"},
        {SceneName::CORSAIR, false, false, "right gift notify cd"},
        {SceneName::WAR, true, false, "right gift notify cd"},
        {SceneName::CORPS, false, false, "right gift notify cd"},
        {SceneName::CORPS, true, false, "right gift notify cd chat"},
        {SceneName::DISCOVER, false, false, "gift"},
        {SceneName::DISCOVER, true, false, "gift bottom chat"},
        {SceneName::FIGHT, false, false, "right gift role notify cd bottom"},
        {SceneName::UNCHARTED, false, false, "right gift notify cd bottom"},
        {SceneName::MAIN_HARBOR, false, false, ""},
        {SceneName::MAIN_HARBOR, false, true, "right notify cd story haitu harbour"},
        {SceneName::NAVIGATE, false, false, "right gift"},
        {SceneName::NAVIGATE, true, true, "right gift chat story haitu"},
        {SceneName::STORY, true, false, "right gift"},
        {SceneName::CORPS + 100, false, false, ""},
    };
    for (bool fromBattle : {false, true})
        for (const Case& c : cases) {
            fresh();
            // Chosen after fresh(), because SetUp switches to the web build again.
            c.isApp ? app() : web();
            bossHarbour(c.boss);
            if (fromBattle) enter(SceneName::FIGHT);
            enter(c.scene);
            EXPECT_EQ(hidden(), c.hidden) << c.scene << " app " << c.isApp << " boss " << c.boss << " from battle " << fromBattle;
            // The scene is passed on to the activity manager as well, also for the unknown number.
            EXPECT_EQ(WorldGameActivityManager::getInstance()->scenes().back(), c.scene);
        }
}

TEST_F(GameUiManagerTest, TheBattleAlsoHidesTheButtonBarAndTheCityShowsTheTaskTarget) {
    enter(SceneName::FIGHT);
    EXPECT_NE(std::find(hud->calls.begin(), hud->calls.end(), "hideRightButtonBar"), hud->calls.end());
    EXPECT_FALSE(hud->roleInfo->taskTarget()->visible());
    enter(SceneName::MAIN_CITY);
    EXPECT_TRUE(hud->roleInfo->taskTarget()->visible());
    enter(SceneName::MAIN_HARBOR);
    EXPECT_FALSE(hud->roleInfo->taskTarget()->visible());
    bossHarbour(true);
    // Counted from here, since earlier scene changes may have hidden the guide already; the boss
    // harbour must add exactly one call.
    const int guides = ui->hideGuideCalls;
    enter(SceneName::MAIN_HARBOR);
    EXPECT_EQ(ui->hideGuideCalls, guides + 1);
}

TEST_F(GameUiManagerTest, RoleCreationHidesTheHudAndChatAndRestoresNothing) {
    enter(SceneName::FIGHT);
    // Remembers where the battle's calls end, so the count below covers role creation alone.
    const auto before = hud->calls.size();
    enter(SceneName::CREATE_ROLE);
    // The battle leaves six parts hidden, right to bottom in this string; role creation adds hud
    // and chat and brings none of the six back.
    EXPECT_EQ(hidden(), "hud right gift role notify cd bottom chat");
    EXPECT_EQ(std::count(hud->calls.begin() + before, hud->calls.end(), "show"), 0);
}

TEST_F(GameUiManagerTest, TheHudFadesInAtOnceUnlessTheHarbourIsBusy) {
    struct Case {
        bool doing;
        std::uint32_t scene;
        double alpha;
    };
    // A busy harbour holds the fade back in the city but not in UNCHARTED, so the flag counts
    // together with the scene.
    for (const Case& c : {Case{false, SceneName::MAIN_CITY, 1}, Case{true, SceneName::MAIN_CITY, 0},
                          Case{true, SceneName::UNCHARTED, 1}}) {
        fresh();
        game::module::mainHarbor::MainHarborManager::IS_DOING() = c.doing;
        // The qualified names call Sprite's own functions without virtual dispatch, so the
        // starting state is set, and later read, past anything FakeGameUI overrides.
        hud->rt::Sprite::setAlpha(0);
        hud->rt::Sprite::setVisible(false);
        enter(c.scene);
        EXPECT_EQ(hud->rt::Sprite::alpha(), c.alpha) << c.doing << " " << c.scene;
        EXPECT_EQ(hud->rt::Sprite::visible(), c.alpha > 0);
    }
}

TEST_F(GameUiManagerTest, WhileTheOpeningMovieRunsACallChangesNothing) {
    game::common::MovieManager::isGameFirst() = true;
    // A battle would otherwise hide six parts, so an empty record shows that the call returned
    // before doing any work, the report to the activity manager included.
    enter(SceneName::FIGHT);
    EXPECT_TRUE(hud->calls.empty());
    EXPECT_EQ(hidden(), "");
    EXPECT_TRUE(WorldGameActivityManager::getInstance()->scenes().empty());
}

}  // namespace
