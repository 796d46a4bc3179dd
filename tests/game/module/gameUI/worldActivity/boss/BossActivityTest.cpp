// The column's boss icon: when show shows it, that repeated shows attach each listener once, the
// time line and its colour, the clicks (toward the boss harbour, nothing there, the tip after the
// end), and the column's hook that makes, shows and hides it.
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/RoleVO.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "support/FeedbackLog.h"
#include "support/JsonResource.h"
#include "support/Json.h"

namespace {

using game::common::SceneName;
using game::module::gameUI::worldActivity::boss::BossActivity;
namespace wa = game::module::gameUI::worldActivity::boss;

// A boss widget reduced to the two answers these tests depend on, a settable time left and a fixed
// life line; its other methods do nothing. It has no timer, so the counts an icon hears come from
// announce() alone.
class CountingBossInfo : public rt::Object, public wa::IBossInfo {
    RT_CLASS(CountingBossInfo, rt::Object)
public:
    std::int32_t left = 5000;
    std::int32_t bossLeftTime() const override { return left; }
    // Ignores its argument and sets 0, as the real widget's setter does: BossInfoTest passes 1234
    // there and reads back 0.
    void bossLeftTime(std::int32_t) override { left = 0; }
    void addLifeText(const rt::String&) override {}
    // A mark that is easy to find: the time line test expects the icon's title to start with it.
    rt::String getNumLife() const override { return u"[life]"; }
    void showStageReward() override {}
    void showBossStageBtn(const rt::Ref<game::vo::boss::BossVO>&) override {}
    void show() override {}
    void hide() override {}
};
// Names the interface in the runtime class description, so that a runtime type check for IBossInfo
// can find it on this class.
RT_DEFINE_CLASS(CountingBossInfo, "tests.boss.CountingBossInfo") { c.implements<wa::IBossInfo>(); }

// SetUp builds the state in which the icon shows: feature on, main city, a boss at half life and 5
// seconds left. The player stands in harbour 5 and the boss in 28, so a click has somewhere to go.
// A test then changes just what it is about.
class BossActivityTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] =
            testsupport::json(R"([{"harbor_id": 28, "title": "Harbour 28", "region_id": 1}, {"harbor_id": 5, "title": "Five"}])");
        info = rt::make<CountingBossInfo>();
        // Set before a test makes an icon, so the icon finds this widget on the HUD from the
        // start.
        hud->bossInfoPart = info;
        featureShown(true);
        inHarbour(5);
        main()->nowScene(SceneName::MAIN_CITY);
        gameFor(5000);
        battle()->bossVO(boss(500));
    }
    // Sends the count-down event on the "main" channel, with the time left in milliseconds as its
    // data.
    static void announce(double ms) {
        auto e = rt::make<game::mvc::control::MvcEvent>(u"bossCDUpdate");
        e->data = rt::Value(ms);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(u"main", e);
    }
    // The event goes to the clip inside the icon, not to the icon itself, since that is where the
    // tests expect the click listener.
    static void click(BossActivity& icon) { icon.activity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    std::vector<std::string> opened() const { return ui->opened; }

    rt::Ref<CountingBossInfo> info;
};

TEST_F(BossActivityTest, ShowShowsOnlyARunningBossInItsScenesWithTheFeature) {
    struct Case {
        const char* name;
        double life;
        std::int32_t left;
        std::int32_t scene;
        bool feature;
        bool shown;
    };
    // Each of the last four rows changes one thing from the first row, so a row that fails names
    // the condition that was not respected.
    const std::vector<Case> table = {
        {"running in the city", 500, 5000, SceneName::MAIN_CITY, true, true},
        {"running in the home harbour", 500, 5000, SceneName::MAIN_HARBOR, true, true},
        {"dead", 0, 5000, SceneName::MAIN_CITY, true, false},
        {"time over", 500, 0, SceneName::MAIN_CITY, true, false},
        {"at sea", 500, 5000, SceneName::NAVIGATE, true, false},
        {"the feature not shown", 500, 5000, SceneName::MAIN_CITY, false, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        battle()->bossVO(boss(c.life));
        info->left = c.left;
        main()->nowScene(c.scene);
        featureShown(c.feature);
        // A new icon per row, made after the state is set, so that its visibility cannot be left
        // over from the row before.
        auto icon = rt::make<BossActivity>();
        icon->show();
        EXPECT_EQ(icon->visible(), c.shown);
    }
}

TEST_F(BossActivityTest, RepeatedShowsAttachEachListenerOnceAndHideLetsGo) {
    auto icon = rt::make<BossActivity>();
    icon->show();
    // The second show is the point of the test: a listener attached twice would answer one click
    // with two opener calls, and the list below allows one.
    icon->show();
    announce(700000);
    EXPECT_EQ(icon->timeLeft(), 700000);
    click(*icon);
    EXPECT_EQ(opened(), (std::vector<std::string>{"showNavigate:28|false|false|1|false"})) << "one click listener";
    icon->hide();
    // Hiding resets the time heard. That makes the next check telling, since an icon still
    // listening would now read 600000.
    EXPECT_EQ(icon->timeLeft(), 0);
    announce(600000);
    EXPECT_EQ(icon->timeLeft(), 0) << "hidden, the icon stopped listening";
}

// A hover glows the clip at once in FCFF00; leaving sets the same glow transparent. Shown twice,
// the clip still has one glow.
TEST_F(BossActivityTest, AHoverGlowsTheClip) {
    auto icon = rt::make<BossActivity>();
    icon->show();
    icon->show();
    struct Case {
        const char16_t* event;
        double alpha;
    };
    // The third event returns to the clip after it was left: alpha goes 1, 0, 1 while the list
    // keeps its one filter, so the glow is changed and not added again.
    for (const Case& c : {Case{rt::MouseEvent::MOUSE_OVER, 1}, Case{rt::MouseEvent::MOUSE_OUT, 0},
                          Case{rt::MouseEvent::MOUSE_OVER, 1}}) {
        icon->activity->dispatchEvent(rt::make<rt::MouseEvent>(c.event));
        // Has to stop the test on failure, as the next line takes the first filter.
        ASSERT_EQ(icon->activity->filterList().size(), 1u);
        const auto g = rt::as<rt::GlowFilter>(icon->activity->filterList()[0]);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->color, 0xFCFF00u);
        EXPECT_DOUBLE_EQ(g->alpha, c.alpha);
        EXPECT_DOUBLE_EQ(g->blurX, 5);
        EXPECT_DOUBLE_EQ(g->blurY, 5);
        EXPECT_DOUBLE_EQ(g->strength, 3);
        EXPECT_EQ(g->quality, rt::BitmapFilterQuality::HIGH);
    }
}

TEST_F(BossActivityTest, AShownIconLeavesNoListenerOnMainWhenItGoes) {
    // The question below is put to the whole channel, so it works only while nothing else listens
    // there for this event. This fixture makes no real boss widget that could.
    const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
    {
        // The block ends the icon's life without a call to hide(), so letting go of the listener
        // is left to its destruction.
        auto icon = rt::make<BossActivity>();
        icon->show();
        EXPECT_TRUE(channel->hasEventListener(u"bossCDUpdate"));
    }
    EXPECT_FALSE(channel->hasEventListener(u"bossCDUpdate"));
}

TEST_F(BossActivityTest, TheTimeLineIsGreenFromTenMinutesAndZeroHides) {
    struct Case {
        double ms;
        const char* colour;
        bool visible;
    };
    // Ten minutes exactly is still green and one millisecond less is red. The row for 0 has no
    // colour because the icon is hidden then and its text is not looked at.
    const std::vector<Case> table = {{600000, "5ce44e", true}, {599999, "ff1e00", true}, {0, nullptr, false}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.ms);
        auto icon = rt::make<BossActivity>();
        icon->show();
        announce(c.ms);
        EXPECT_EQ(icon->visible(), c.visible);
        if (c.colour) {
            const std::string html = icon->titleText->htmlText().toUtf8();
            // A starts-with check: the life line comes first and the time follows it.
            EXPECT_EQ(html.rfind("[life]", 0), 0u) << html;
            EXPECT_NE(html.find(c.colour), std::string::npos) << html;
        }
    }
}

TEST_F(BossActivityTest, ClicksGoTowardTheBossHarbourOrTellTheBossIsOver) {
    struct Case {
        const char* name;
        std::uint32_t harbour;
        double life;
        double announced;
        std::vector<std::string> opened;
        std::size_t tips;
    };
    const std::vector<Case> table = {
        {"from elsewhere: toward harbour 28", 5, 500, 5000, {"showNavigate:28|false|false|1|false"}, 0},
        {"in the boss harbour: nothing", 28, 500, 5000, {}, 0},
        {"the boss dead: the tip", 5, 0, 5000, {}, 1},
    };
    testsupport::FeedbackLog feedback;
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        feedback.lines.clear();
        ui->opened.clear();
        inHarbour(c.harbour);
        // A new living boss for each row, because the row before may have set the life of its boss
        // to 0.
        battle()->bossVO(boss(500));
        auto icon = rt::make<BossActivity>();
        icon->show();
        announce(c.announced);
        // The boss dies in place after the icon has been shown. Set earlier, a life of 0 would
        // keep the icon from showing, and the click on a shown icon could not be tried.
        battle()->bossVO()->life = c.life;
        click(*icon);
        // Moves the clock before counting, so that a tip that comes with a delay is in the log
        // too.
        advance(1000);
        EXPECT_EQ(opened(), c.opened);
        EXPECT_EQ(feedback.lines.size(), c.tips);
        if (c.tips) {
            EXPECT_NE(feedback.lines[0].find("[2501018]"), std::string::npos) << feedback.lines[0];
        }
    }
    // After the time ran out (the icon hid itself), a click tells the boss is over.
    feedback.lines.clear();
    ui->opened.clear();
    inHarbour(5);
    battle()->bossVO(boss(500));
    auto icon = rt::make<BossActivity>();
    icon->show();
    // Here the boss still has its 500 life and the player is elsewhere, so it is the announced 0
    // alone that turns the click from a way to harbour 28 into the tip.
    announce(0);
    click(*icon);
    advance(1000);
    EXPECT_TRUE(opened().empty());
    ASSERT_EQ(feedback.lines.size(), 1u);
}

TEST_F(BossActivityTest, TheColumnMakesTheIconForABossGameShowsAndHidesIt) {
    main()->role(rt::make<game::vo::main::RoleVO>());
    // Takes away the game that SetUp made, so the column starts with no boss game.
    main()->bossWorldGameSimpleVO(nullptr);
    auto column = rt::make<game::module::gameUI::worldActivity::activity::ActivityList>();
    column->show();
    EXPECT_FALSE(column->bossActivity()) << "no boss game, no icon";
    gameFor(5000);
    column->show();
    EXPECT_FALSE(column->bossActivity()) << "made by the reply's icon check, not by the refresh";
    // Making and showing are two steps: this call creates the icon when a boss game is known, and
    // the show() after it is the one whose result is checked for visibility.
    column->initIconHandler();
    column->show();
    ASSERT_TRUE(column->bossActivity());
    EXPECT_EQ(column->getChildByName(u"bossActivity"), column->bossActivity());
    EXPECT_TRUE(column->bossActivity()->visible());
    // Kept to compare addresses after the second initIconHandler(), which must leave the existing
    // icon in place.
    const auto first = column->bossActivity();
    column->initIconHandler();
    EXPECT_EQ(column->bossActivity(), first) << "made once";
    const auto placed = column->length;
    column->hideBossActivity();
    EXPECT_FALSE(column->bossActivity()->visible());
    // The column still holds the hidden icon, as the check above reads it, but its length no
    // longer counts it.
    EXPECT_EQ(column->length, placed - 1) << "the row laid out without it";
}

}  // namespace
