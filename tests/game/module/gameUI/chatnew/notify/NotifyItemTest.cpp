// The notice button: its icon by button category, its tip, the click of every notice type
// (recorded by the test UI manager, or the cool-down request), the achievement codes and the
// trade route's harbours, the attention tweens (none in the app build, the hover glow in both)
// and the button's lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/chatnew/notify/NotifyItem.h"
#include "game/module/gameUI/chatnew/notify/NotifySimpleVO.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/NotifyManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"

using game::module::gameUI::chatnew::notify::NotifyItem;
using game::module::gameUI::chatnew::notify::NotifySimpleVO;
using game::module::navigate::NavigateExchangeRecordsInfo;
using game::utils::NotifyManager;

namespace notifyitemtest {

// Static data holding just the two tables that the notice button looks things up in. The load and
// init steps do nothing, because the fixture fills the tables row by row.
class Tables : public game::common::interfaces::IStaticData {
    RT_CLASS(Tables, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> tasksStaticData = rt::make<game::utils::HashMap>();
    rt::Ref<game::utils::HashMap> achievementStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};
// Registers both tables under their member names, so they can be found by name through the
// interface type, which does not declare them here.
RT_DEFINE_CLASS(Tables, "notifyitemtest.Tables") {
    c.var(u"tasksStaticData", &Tables::tasksStaticData).var(u"achievementStaticData", &Tables::achievementStaticData);
}

}  // namespace notifyitemtest

namespace {

class NotifyItemTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        web();
        // Each icon is as wide as its kind's number, so the icon shown names its kind.
        defineSymbols(R"([{"name": "icon.mail", "kind": "MovieClip", "bounds": [0, 0, 1, 60]},
                          {"name": "icon.arena", "kind": "MovieClip", "bounds": [0, 0, 2, 60]},
                          {"name": "icon.guild", "kind": "MovieClip", "bounds": [0, 0, 3, 60]},
                          {"name": "icon.report", "kind": "MovieClip", "bounds": [0, 0, 4, 60]},
                          {"name": "icon.exchange", "kind": "MovieClip", "bounds": [0, 0, 5, 60]},
                          {"name": "icon.task", "kind": "MovieClip", "bounds": [0, 0, 6, 60]},
                          {"name": "icon.donation", "kind": "MovieClip", "bounds": [0, 0, 7, 60]},
                          {"name": "icon.motion", "kind": "MovieClip", "bounds": [0, 0, 60, 60]}])");
        // Ties each kind of notice to one of the symbols above. Motion is the icon for the kinds
        // that have none of their own.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew><notify><notifyItem>
            <mail view="icon.mail"/><arena view="icon.arena"/><guild view="icon.guild"/><report view="icon.report"/>
            <exchange view="icon.exchange"/><task view="icon.task"/><donation view="icon.donation"/>
            <motion view="icon.motion"/></notifyItem></notify></chatNew></GameUI>)");
        auto tables = rt::make<notifyitemtest::Tables>();
        // One task for each tab a finished task can open. The tests also use id 99, which must
        // stay out of both tables.
        for (const auto& [id, category] : {std::pair{12u, u"TASK_CATEGORY_DAILY"}, {30u, u"TASK_CATEGORY_PROF"},
                                           {5u, u"TASK_CATEGORY_MAIN"}}) {
            auto t = rt::make<game::vo::task::TaskBasicVO>();
            t->task_id = id;
            t->category = category;
            tables->tasksStaticData->add(rt::Value(t));
        }
        // The names are picked for how their code is cut off: three parts with known and unknown
        // middles, no underscore, an underscore too early, and an empty name.
        for (const auto& [id, name] : {std::pair{1u, u"QA_SM_3"}, {2u, u"QA_WP_1"}, {3u, u"QA_T4_2"},
                                       {4u, u"QA_ZF_1"}, {5u, u"QA_X_1"}, {6u, u"QA"}, {7u, u"Q_AB"},
                                       {8u, u"QA_P_9"}, {9u, u""}}) {
            auto a = rt::make<game::vo::achievement::AchievementVO>();
            a->task_id = id;
            a->name = name;
            tables->achievementStaticData->add(rt::Value(a));
        }
        // Set before any button is made, since the lookups go through this shared place.
        game::common::Common::staticData() = tables;
        using game::module::feature::FeatureName;
        // Opens the features that gate some of the notice kinds; with them closed those kinds
        // would lose their button category.
        open({FeatureName::ACHIEVE_TITLE, FeatureName::GOVERNOR_PEERAGE, FeatureName::ASSISTANT,
              FeatureName::GOVERNOR_REPORT, FeatureName::HARBOR_QUOTATION},
             {});
        role(u"", u"");
        const auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // The cool-down request goes out as an event and not through the UI manager, so it is
        // counted separately.
        _listeners.add(*main, game::events::role::GetCDListEvent::EVENT_ID, [this](rt::Event&) { ++cdRequests; });
    }
    void TearDown() override {
        // The handler holds this fixture and the dispatcher is shared, so the listener goes before
        // the rest is taken down.
        _listeners.clear();
        FeatureFixture::TearDown();
    }
    // Replaces the whole role in the model. Empty strings stand for a player without a guild.
    static void role(const char16_t* guildId, const char16_t* guildTitle) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->guild_id = guildId;
        r->guild_title = guildTitle;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    // The notice is set before the button joins the stage. The caller takes the button off again,
    // or the next one would be placed over it.
    rt::Ref<NotifyItem> item(const rt::String& category, std::uint32_t id = 0, const rt::String& payload = u"") {
        auto it = rt::make<NotifyItem>();
        it->setData(rt::Value(rt::make<NotifySimpleVO>(category, u"tip of " + category, id, payload)));
        stage()->addChild(it);
        return it;
    }
    int cdRequests = 0;

private:
    rt::Connections _listeners;
};

TEST_F(NotifyItemTest, TheIconAndTipOfEachKind) {
    struct Case {
        const char16_t* category;
        double iconWidth;
    };
    for (const Case& c : std::vector<Case>{{NotifyManager::NOTIFY_NEW_EMAIL, 1},
                                           {NotifyManager::NOTIFY_ARENA_CHEST, 2},
                                           {NotifyManager::NOTIFY_GUILD_KICK, 3},
                                           {NotifyManager::NOTIFY_NEW_REPORT, 4},
                                           {NotifyManager::NOTIFY_EXCHANGE_REFRESH, 5},
                                           {NotifyManager::NOTIFY_NEW_AUTO_TRADE_ROUTE, 5},
                                           {NotifyManager::NOTIFY_TASK_COMPLETE, 6},
                                           {NotifyManager::NOTIFY_GOVERNOR_SALARY, 7},
                                           {NotifyManager::NOTIFY_GOVERNOR_REPORT, 7},
                                           {NotifyManager::NOTIFY_TOKEN_RESUME, 7},
                                           {NotifyManager::NOTIFY_ACHIEVE_COMPLETE, 60},
                                           {NotifyManager::NOTIFY_NEW_SHIP, 60},
                                           {NotifyManager::NOTIFY_ROUTE_EARNED, 60},
                                           {NotifyManager::NOTIFY_GAME_START, 60}}) {
        SCOPED_TRACE(rt::String(c.category).toUtf8());
        auto it = item(c.category);
        ASSERT_TRUE(it->btnIcon());
        EXPECT_EQ(it->btnIcon()->name(), u"btnIcon");
        EXPECT_EQ(it->btnIcon()->width(), c.iconWidth);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(it)->toolTip(), u"tip of " + rt::String(c.category));
        // The same button is given a second notice. One child afterwards means that icons do not
        // pile up on each other.
        it->setData(rt::Value(rt::make<NotifySimpleVO>(NotifyManager::NOTIFY_NEW_EMAIL, u"mail")));
        EXPECT_EQ(it->numChildren(), 1) << "a new notice changes the icon";
        stage()->removeChild(it);
    }
}

TEST_F(NotifyItemTest, TheButtonCategoryAndKeyByFeatureState) {
    using N = NotifyManager;
    using game::module::feature::FeatureName;
    struct Case {
        const char16_t* category;
        int feature;  // 0: not gated
        // The expected button category with the feature open and with it closed. A gated kind
        // falls to 0 when closed; a kind without a gate has the same number twice.
        std::int32_t shown, hidden;
    };
    const std::vector<Case> cases{
        {N::NOTIFY_NEW_EMAIL, 0, 1, 1},
        {N::NOTIFY_ACHIEVE_COMPLETE, FeatureName::ACHIEVE_TITLE, 7, 0},
        {N::NOTIFY_GOVERNOR_SALARY, FeatureName::GOVERNOR_PEERAGE, 8, 0},
        {N::NOTIFY_ACTIVITY_REWARD, FeatureName::ASSISTANT, 10, 0},
        {N::NOTIFY_GOVERNOR_REPORT, FeatureName::GOVERNOR_REPORT, 11, 0},
        {N::NOTIFY_NEW_AUTO_TRADE_ROUTE, FeatureName::HARBOR_QUOTATION, 12, 0},
        {N::NOTIFY_TOKEN_RESUME, 0, 14, 14},
        {N::NOTIFY_BOSS_APPEAR, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.category).toUtf8());
        for (const bool shown : {true, false}) {
            // A gated kind runs once with its feature open and once with nothing open. For a kind
            // without a gate the feature is 0 and the list is the same both times, so its category
            // must not change.
            open(shown || !c.feature ? std::vector<int>{c.feature} : std::vector<int>{}, {});
            const auto vo = rt::make<NotifySimpleVO>(c.category, u"tip");
            EXPECT_EQ(vo->btnCategory(), shown ? c.shown : c.hidden) << shown;
            EXPECT_EQ(rt::toInt32(vo->hashMapKey()), vo->btnCategory()) << "keyed by the category without an id";
            // An id takes the place of the category as the key, so notices of one kind with
            // different ids stay apart.
            EXPECT_EQ(rt::toInt32(rt::make<NotifySimpleVO>(c.category, u"tip", 40)->hashMapKey()), 40) << "by its id";
        }
    }
    // Two mails without ids share one key (the bar merges them by category in any case).
    EXPECT_EQ(rt::toInt32(rt::make<NotifySimpleVO>(N::NOTIFY_NEW_EMAIL, u"a")->hashMapKey()),
              rt::toInt32(rt::make<NotifySimpleVO>(N::NOTIFY_NEW_EMAIL, u"b")->hashMapKey()));
}

// Each row is one click. The opener's call is compared as recorded text, the cool-down requests
// are counted, and in every row, even for an unknown kind that opens nothing, the button must
// report itself selected exactly once.
TEST_F(NotifyItemTest, EveryClickReachesItsOpenerAndEndsTheNotice) {
    struct Case {
        const char* what;
        const char16_t* category;
        // For a finished task this is the task's id and for an achievement the achievement's id;
        // the other rows leave it 0.
        std::uint32_t id;
        // The complete list of recorded calls, so an extra opener fails the row as well as a
        // missing one.
        std::vector<std::string> opened;
        bool inGuild = false;
        int cd = 0;
    };
    using N = NotifyManager;
    // Task 12 is found as daily, 30 as profession and 5 as main. Task 99 has no row and falls back
    // to the main tab. The guild rows differ in the role: without a guild the list opens, with one
    // the guild's information.
    const std::vector<Case> cases{
        {"mail", N::NOTIFY_NEW_EMAIL, 0, {"showInformation:mailTab|"}},
        {"arena", N::NOTIFY_ARENA, 0, {"showArena:arenaTab"}},
        {"arena refresh", N::NOTIFY_ARENA_REFRESH, 0, {"showArena:arenaTab"}},
        {"arena chest", N::NOTIFY_ARENA_CHEST, 0, {"showArena:arenaTab"}},
        {"guild without a guild: the list", N::NOTIFY_GUILD_JOIN, 0, {"showGuild:guildListTab|0"}},
        {"guild in a guild: its information", N::NOTIFY_GUILD_OFFICE, 0, {"showGuild:guildInfoTab|0"}, true},
        {"guild exit in a guild", N::NOTIFY_GUILD_EXIT, 0, {"showGuild:guildInfoTab|0"}, true},
        {"report", N::NOTIFY_NEW_REPORT, 0, {"showInformation:reportTab|"}},
        {"market", N::NOTIFY_EXCHANGE_REFRESH, 0, {"showExchange:exchangeTab"}},
        {"daily task", N::NOTIFY_TASK_COMPLETE, 12, {"showTask:dailyTaskTab"}},
        {"profession task", N::NOTIFY_TASK_COMPLETE, 30, {"showTask:professionTaskTab"}},
        {"main task", N::NOTIFY_TASK_COMPLETE, 5, {"showTask:mainTaskTab"}},
        {"a task not in the table", N::NOTIFY_TASK_COMPLETE, 99, {"showTask:mainTaskTab"}},
        {"salary", N::NOTIFY_GOVERNOR_SALARY, 0, {"showGovernor:promotionPeerageTab"}},
        {"new ship", N::NOTIFY_NEW_SHIP, 0, {"showShipyard:shipBuildingTab"}},
        {"achievement", N::NOTIFY_ACHIEVE_COMPLETE, 1, {"showAchievement:shipAchievementTab|0"}},
        {"activity reward", N::NOTIFY_ACTIVITY_REWARD, 0, {"showAssistent:assistentTab|"}},
        {"governor report", N::NOTIFY_GOVERNOR_REPORT, 0, {"showGovernor:peeragesTab"}},
        {"route earnings", N::NOTIFY_ROUTE_EARNED, 0, {"showAutoTrade"}},
        {"tokens restored: the cool-downs again", N::NOTIFY_TOKEN_RESUME, 0, {}, false, 1},
        {"an unknown kind only ends", N::NOTIFY_GAME_START, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role(c.inGuild ? u"7" : u"", c.inGuild ? u"Sea Wolves" : u"");
        // The record and the counter belong to the fixture and would otherwise carry over from the
        // row before.
        ui->opened.clear();
        cdRequests = 0;
        auto it = item(c.category, c.id);
        int selected = 0;
        rt::Connections heard;
        // Connected before the click, because the event is sent while the click is handled.
        heard.add(*it, game::components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED,
                  [&](rt::Event&) { ++selected; });
        input().clickOn(*it);
        EXPECT_EQ(ui->opened, c.opened);
        EXPECT_EQ(cdRequests, c.cd);
        EXPECT_EQ(selected, 1);
        // The handler refers to a local counter, so it is dropped while that counter still exists.
        heard.clear();
        stage()->removeChild(it);
    }
}

// The code is the name up to an underscore at position 3 or later. In "QA_SM_3" the one at 2 is
// too early and the one at 5 ends the code, giving "QA_SM"; "QA_P_9" is cut at 4 to "QA_P". "Q_AB"
// has its only underscore at 1 and gives no code, and so no tab.
TEST_F(NotifyItemTest, TheAchievementCodeChoosesTheTab) {
    struct Case {
        std::uint32_t id;
        const char16_t* tab;
        const char16_t* code;
    };
    for (const Case& c : std::vector<Case>{{1, u"shipAchievementTab", u"QA_SM"},
                                           {2, u"equipAchievementTab", u"QA_WP"},
                                           {3, u"titleAchievementTab", u"QA_T4"},
                                           {4, u"otherAchievementTab", u"QA_ZF"},
                                           {8, u"otherAchievementTab", u"QA_P"},
                                           {5, u"", u"QA_X"},
                                           {6, u"", u""},     // no underscore
                                           {7, u"", u""},     // an underscore before position 3 only
                                           {9, u"", u""},
                                           {99, u"", nullptr}}) {  // not in the table
        SCOPED_TRACE(c.id);
        EXPECT_EQ(NotifyItem::getTabNameById(c.id), rt::String(c.tab));
        // A null code marks an id without a row, where there is nothing further to read.
        if (!c.code) continue;
        auto row = rt::as<notifyitemtest::Tables>(game::common::Common::staticData())
                       ->achievementStaticData->getValueByKey(rt::Value(c.id))
                       .as<game::vo::achievement::AchievementVO>();
        ASSERT_TRUE(row);
        // The fixture gives a row only its id and name, so this value was worked out from the
        // name. "QA_X" shows that a code can be found and still lead to no tab.
        EXPECT_EQ(row->target_type, rt::String(c.code));
    }
    auto it = item(NotifyManager::NOTIFY_ACHIEVE_COMPLETE, 4);
    input().clickOn(*it);
    // The click also leaves the achievement's id with the system manager, beside opening the tab.
    EXPECT_EQ(game::utils::SystemManager::getInstance()->task_achieve_id, 4u);
}

// The text after the first "@" is split at "|" and used only if it has exactly two parts.
// "x@56|78@9" gives "56" and "78@9"; the second is not a number and becomes 0.
TEST_F(NotifyItemTest, TheNewRouteNoticeCarriesItsHarbours) {
    struct Case {
        const char16_t* payload;
        std::uint32_t purchase, sell;
    };
    for (const Case& c : std::vector<Case>{{u"x@12|34", 12, 34},
                                           {u"12|34", 12, 34},         // no "@": the whole text
                                           {u"x@56|78@9", 56, 0},      // after the first "@" only: "78@9" reads 0
                                           {u"x@12", 1, 2},            // one part: unchanged
                                           {u"x@1|2|3", 1, 2}}) {      // three parts: unchanged
        SCOPED_TRACE(rt::String(c.payload).toUtf8());
        // These values are static and outlive a case. Starting from 1 and 2 each time makes a
        // payload that is not used visible as those same numbers.
        NavigateExchangeRecordsInfo::isShowNewRecord() = false;
        NavigateExchangeRecordsInfo::purchase_harbor_id() = 1;
        NavigateExchangeRecordsInfo::sell_harbor_id() = 2;
        ui->opened.clear();
        auto it = item(NotifyManager::NOTIFY_NEW_AUTO_TRADE_ROUTE, 0, c.payload);
        input().clickOn(*it);
        EXPECT_TRUE(NavigateExchangeRecordsInfo::isShowNewRecord());
        EXPECT_EQ(NavigateExchangeRecordsInfo::purchase_harbor_id(), c.purchase);
        EXPECT_EQ(NavigateExchangeRecordsInfo::sell_harbor_id(), c.sell);
        EXPECT_EQ(ui->count("showNavigate"), 1) << "the chart opens in every case";
        stage()->removeChild(it);
    }
}

TEST_F(NotifyItemTest, TheAttentionTweensRunOnTheStageOutsideTheAppBuild) {
    // Returns -1 when there is no filter at all, which keeps that case apart from a glow that is
    // present with alpha 0.
    auto glowAlpha = [](const rt::DisplayObject& obj) {
        const auto filters = obj.filters();
        return filters && filters->length() ? filters->get(0).as<rt::GlowFilter>()->alpha : -1.0;
    };
    // This local hides the fixture's web() for the rest of the test, which only needs app() after
    // this.
    auto web = item(NotifyManager::NOTIFY_NEW_EMAIL);
    EXPECT_TRUE(web->isTweening());
    advance(500);
    EXPECT_LT(web->y(), 0) << "bobbing up";
    EXPECT_GT(glowAlpha(*web), 0);
    stage()->removeChild(web);
    EXPECT_FALSE(web->isTweening()) << "off the stage they end";
    stage()->addChild(web);
    // Leaving the stage does not end the tweens for good; they start again each time the button
    // returns.
    EXPECT_TRUE(web->isTweening());
    stage()->removeChild(web);

    app();
    // The hover needs a hit at (30, 30). This kind shows the 60 x 60 motion icon, while the mail
    // icon is only 1 wide.
    auto onApp = item(NotifyManager::NOTIFY_NEW_SHIP);  // its icon covers the button
    EXPECT_FALSE(onApp->isTweening());
    advance(500);
    // Without the tweens the button has not moved from its place after the same 500 ms.
    EXPECT_EQ(onApp->y(), 0);
    input().move(30, 30);
    advance(100);
    EXPECT_EQ(glowAlpha(*onApp), 1) << "the hover glow";
    input().move(500, 500);
    advance(100);
    // After the pointer leaves, the glow stays on the button with alpha 0; a removed filter would
    // read -1.
    EXPECT_EQ(glowAlpha(*onApp), 0);
}

TEST_F(NotifyItemTest, AButtonGoneWhileItsTweensRanIsHarmless) {
    auto it = item(NotifyManager::NOTIFY_NEW_EMAIL);
    advance(300);
    std::weak_ptr<rt::Object> gone = it.shared();
    stage()->removeChild(it);
    it.reset();
    // Once the stage and the test let go, nothing else may hold the button, its tweens included.
    EXPECT_TRUE(gone.expired());
    // Gives a tween that was left behind time to run against the destroyed button.
    advance(3000);
}

}  // namespace
