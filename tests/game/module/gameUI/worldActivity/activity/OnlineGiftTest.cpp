// The online gift icons: the due, counting and seven-day states of the selected pack, the
// column's online-time pack, the visibility gates, the clicks, the count toward its deadline,
// the model's hand-over through the HUD and the attention animation on the manual clock.
#include "game/module/gameUI/worldActivity/activity/OnlineGift.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GiftFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IResource.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "rt/Stage.h"
#include "rt/TextLineMetrics.h"
#include "rt/TimerEvent.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/SourceDir.h"

namespace {

using game::common::SceneName;
using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::activity::GiftPanel;
using game::module::gameUI::worldActivity::activity::OnlineGift;
using game::module::gameUI::worldActivity::activity::OnlineGift2;

// Records the library loads and keeps their completions.
class LibraryQueue : public game::common::interfaces::IResource {
    RT_CLASS(LibraryQueue, game::common::interfaces::IResource)
public:
    std::vector<std::string> added;
    // The test calls these itself and so chooses the moment at which a library counts as loaded.
    std::vector<std::function<void()>> completions;
    // The getters answer with null or empty values; the tests here use just addRes() and load().
    rt::Value getJson(const rt::String&, bool) override { return rt::null; }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    // Returns true without calling completeFun, which leaves the load pending until the test runs
    // the stored function.
    bool load(std::function<void()> completeFun, bool) override {
        completions.push_back(std::move(completeFun));
        return true;
    }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String& name, const rt::String&, const rt::String&, const rt::String&,
                const rt::String&) override {
        added.push_back(name.toUtf8());
        return false;
    }
    // No library is ever reported as present, so a caller that asks first still has to go through
    // load().
    bool hasRes(const rt::String&) override { return false; }
};
RT_DEFINE_CLASS(LibraryQueue, "tests.gift.LibraryQueue") {}

// Puts a real activity column on the stage and into the HUD, so that packs travel the same way as
// in the game: from the model to the first icon, and through the HUD to the column and its second
// icon. The icons are made once in SetUp, and tests then change packs, time, scene or features
// around them.
class OnlineGiftTest : public testsupport::GiftFixture {
protected:
    void SetUp() override {
        GiftFixture::SetUp();
        // Must come after GiftFixture::SetUp(), which installs the small layout, and before the
        // icons are made from it. An override in a derived fixture therefore replaces the layout
        // in time.
        useLayout();
        column = rt::make<ActivityList>();
        // The model reaches the column through the HUD, so without this assignment an online-time
        // pack would not arrive at the second icon.
        hud->activityList = column;
        stage()->addChild(column);
        // The first selected pack makes the icons; each later assignment reaches OnlineGift.
        gifts()->selestGiftSimpleVO(pack("0", 0));
        // The two getters below are read after this call, because it is what creates the icons.
        column->initIconHandler();
        first = column->onLineGift();
        second = column->onLineGift2();
    }
    void TearDown() override {
        // Releases the HUD's hold on the column before the base fixture takes its own parts down.
        hud->activityList = nullptr;
        GiftFixture::TearDown();
    }
    // The HUD layout the icons are made from: the fixture's small one.
    virtual void useLayout() {}
    void click(const rt::Ref<rt::DisplayObject>& target) { target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }

    rt::Ref<ActivityList> column;
    rt::Ref<OnlineGift> first;
    rt::Ref<OnlineGift2> second;
};

// Takes the first icon through due, counting, due again and no pack. A new pack changes the
// caption at once, but a counting icon leaves the row at the column's next show() and comes back
// the same way, so the test calls show() between the checks.
TEST_F(OnlineGiftTest, TheSelectedPackIsDueOrCountsDown) {
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(column->getChildByName(u"onLineGift"), first);
    EXPECT_EQ(column->getChildByName(u"onLineGift2"), second);
    // NaN means that no time is known yet and differs from 0, which means due now.
    EXPECT_TRUE(std::isnan(column->giftLeftTime())) << "no pack since the icon was made";

    // next_take_time x 1000 = the reply's out: due at once, no count.
    gifts()->selestGiftSimpleVO(pack("1", 1000));
    EXPECT_EQ(column->giftLeftTime(), 0);
    EXPECT_EQ(text(first->titleText), "Pack 1");
    EXPECT_EQ(text(first->timeText), "[take now]");
    EXPECT_FALSE(timerHeld(u"onLineGift"));
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(column->checkGiftVisible());

    // Three seconds ahead: counting, out of the row at the next show.
    gifts()->selestGiftSimpleVO(pack("2", 1003));
    EXPECT_EQ(column->giftLeftTime(), 3000);
    EXPECT_TRUE(timerHeld(u"onLineGift"));
    // The count is green even with three seconds left; unlike ActivityIcon::countColor() it does
    // not turn red below ten minutes.
    EXPECT_NE(html(first->timeText).find("5ce44e"), std::string::npos);
    column->show();
    EXPECT_FALSE(first->visible());
    advance(3000);
    EXPECT_EQ(text(first->timeText), "[take now]") << "the tick that reaches 0 turns the caption";
    EXPECT_FALSE(timerHeld(u"onLineGift"));
    EXPECT_FALSE(first->visible()) << "the row takes it only at the next show";
    column->show();
    EXPECT_TRUE(first->visible());

    // A reply whose packs all need online time: the selected pack is null.
    gifts()->selestGiftSimpleVO(nullptr);
    // A null pack hides the icon immediately, without waiting for show().
    EXPECT_FALSE(first->visible());
}

// The icons as the bundled HUD lays them out: captions centred under the picture.
class BundledOnlineGiftTest : public OnlineGiftTest {
protected:
    // Called from the base SetUp, after the small layout was set, so the bundled one wins.
    void useLayout() override { game::common::Constants::UIC_GAME_UI() = testsupport::bundledUiConfig("GameUI.xml"); }
    // The middle of a caption's visible text, in the icon's coordinates.
    static double shownCentre(const game::display::GameTextField& caption) {
        const auto line = caption.getLineMetrics(0);
        return caption.x() + line->x + line->width / 2;
    }
};

// Checks the centring at every second of a full minute, because the digits change the text's width
// and the last tick swaps the count for a caption of another length.
TEST_F(BundledOnlineGiftTest, TheCountingCaptionStaysUnderItsPicture) {
    gifts()->selestGiftSimpleVO(pack("1", 1060));  // a minute to go
    ASSERT_TRUE(timerHeld(u"onLineGift"));
    // Taken once before the count starts, so a picture that moved along with its caption would not
    // hide an error.
    const double middle = first->gift->x() + first->gift->width() / 2;
    EXPECT_DOUBLE_EQ(shownCentre(*first->titleText), middle);
    // Sixty passes: the first leaves 59 s, and the last reaches 0 and shows "[take now]".
    for (int left = 59; left >= 0; --left) {
        advance(1000);
        SCOPED_TRACE(text(first->timeText));
        EXPECT_DOUBLE_EQ(shownCentre(*first->timeText), middle) << left << " s left";
        EXPECT_DOUBLE_EQ(shownCentre(*first->titleText), middle);
        // The caption's box stays centred under the picture too: the last icon of the column
        // lies at the screen's edge, and a box pushed right of it leaves the screen.
        EXPECT_DOUBLE_EQ(first->timeText->x() + first->timeText->width() / 2, middle) << left << " s left";
    }
    EXPECT_EQ(text(first->timeText), "[take now]");
}

// The time left has to follow from the clock, not from the number of ticks heard. The test cuts
// the icon off from its timer, lets time pass and then delivers a single tick by hand.
TEST_F(OnlineGiftTest, TheCountRunsToItsDeadlineThoughTicksAreMissed) {
    gifts()->selestGiftSimpleVO(pack("2", 1010));
    auto timer = game::utils::MyTimerManager::getInstance();
    // onTimer belongs to OnlineGiftIcon, so the icon is passed as that type to name the same
    // listener that was registered.
    timer->removeEventListenerByKey(u"onLineGift", rt::TimerEvent::TIMER, static_cast<game::module::gameUI::worldActivity::activity::OnlineGiftIcon*>(first.get()),
                                    &game::module::gameUI::worldActivity::activity::OnlineGiftIcon::onTimer);
    advance(3000);  // three ticks the icon did not hear (a suspended app)
    rt::TimerEvent tick(rt::TimerEvent::TIMER);
    first->onTimer(tick);
    // The pack was 1010 - 1000 = 10 s away, so 10000 - 3000 = 7000. Subtracting one second per
    // tick would give 9000.
    EXPECT_EQ(first->giftLeftTime(), 7000) << "ten seconds less the three that passed, not one tick";
}

// A pack with role_days swaps the picture for the seven-day one, and its click opens the panel
// instead of sending a take request. The following pack without role_days must bring back both the
// plain picture and the plain click.
TEST_F(OnlineGiftTest, ASevenDayPackOpensThePanelAfterItsLibrary) {
    auto res = rt::make<LibraryQueue>();
    // Must be in place before the click, which asks this service for the library.
    game::common::CommonNew::res() = res;
    gifts()->selestGiftSimpleVO(pack("7", 1000, 0, 3));
    EXPECT_TRUE(first->sevenDayGift->visible());
    EXPECT_FALSE(first->gift->visible());
    click(first->sevenDayGift);
    EXPECT_EQ(res->added, (std::vector<std::string>{"giftDay"}));
    ASSERT_EQ(res->completions.size(), 1u);
    EXPECT_FALSE(GiftPanel::existing()) << "not before the library";
    // Plays the end of the load; the panel is made within this call.
    res->completions[0]();
    ASSERT_TRUE(GiftPanel::existing());
    EXPECT_TRUE(GiftPanel::existing()->isShow());
    EXPECT_TRUE(taken.empty()) << "no items/takepack";

    gifts()->selestGiftSimpleVO(pack("8", 1000));
    EXPECT_FALSE(first->sevenDayGift->visible());
    click(first->gift);
    EXPECT_EQ(taken, (std::vector<std::string>{"8"}));
}

// Follows one online-time pack on the second icon from counting to taken to gone. Unlike the first
// icon, this one stays in view while it counts, and a click during the count answers with a
// message instead of a request.
TEST_F(OnlineGiftTest, ThePackNeedingOnlineTimeGoesToTheSecondIcon) {
    testsupport::FeedbackLog feedback;
    column->onLindeGiftChange(pack("5", 1060, 600));
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(text(second->titleText), "Pack 5");
    EXPECT_TRUE(timerHeld(u"onLineGift2"));
    click(second->gift);
    // Long enough for the message to appear, but short of the 60 s that the pack still needs.
    advance(600);
    EXPECT_TRUE(taken.empty()) << "counting: nothing sent";
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[not yet]|"}));
    // Together with the 600 ms above this makes 60600 ms, past the deadline at 60000.
    advance(60000);
    EXPECT_EQ(text(second->timeText), "[take now]");
    click(second->gift);
    EXPECT_EQ(taken, (std::vector<std::string>{"5"}));
    column->onLindeGiftChange(nullptr);
    // Here the hidden state is read after the column's refresh. The first icon has received no
    // pack either, so checkGiftVisible() finds none to show.
    column->show();
    EXPECT_FALSE(second->visible());
    EXPECT_FALSE(column->checkGiftVisible());
}

// Each row changes either the feature or the scene and expects both icons to follow. A closed gate
// only hides: the second icon's timer must still be held, so that its count is right when the icon
// returns.
TEST_F(OnlineGiftTest, TheGatesNeedTheFeatureAndTheHomeScenes) {
    struct Case {
        const char* name;
        bool feature;
        std::int32_t scene;
        bool shown;
    };
    const Case cases[] = {
        {"city", true, SceneName::MAIN_CITY, true},
        {"harbour", true, SceneName::MAIN_HARBOR, true},
        {"packs closed", false, SceneName::MAIN_CITY, false},
        {"at sea", true, SceneName::NAVIGATE, false},
    };
    for (const Case& c : cases) {
        // The type is written out on both sides because a bare braced list cannot be an operand of
        // the conditional operator.
        features(c.feature ? std::initializer_list<int>{66} : std::initializer_list<int>{});
        // Every row begins in the city, so the packs are assigned under the same scene and the
        // later change of scene is what show() has to notice.
        main()->nowScene(SceneName::MAIN_CITY);
        gifts()->selestGiftSimpleVO(pack("1", 1000));
        // 1600 is 600 s ahead, so this icon is counting and is still expected in view where the
        // gate is open.
        second->onLineGiftChange(pack("2", 1600, 600));
        main()->nowScene(c.scene);
        first->show();
        second->show();
        EXPECT_EQ(first->visible(), c.shown) << c.name;
        EXPECT_EQ(second->visible(), c.shown) << c.name;
        EXPECT_TRUE(timerHeld(u"onLineGift2")) << c.name << ": the count goes on";
    }
}

// Of packs 1 and 3, which need online time, pack 3 has the earlier take time, 20 against 30, and
// is handed over. Pack 2 is earlier still but needs no online time. The next two lists contain no
// candidate, and the column must then receive null instead of keeping pack 3.
TEST_F(OnlineGiftTest, TheModelHandsTheFirstOnlineTimePackToTheColumn) {
    auto* items = game::model::ItemModelLocator::getInstance().get();
    const char* gifts3 = R"([{"pack_id":1,"next_take_time":30,"online_seconds":5},
                             {"pack_id":2,"next_take_time":10,"online_seconds":0},
                             {"pack_id":3,"next_take_time":20,"online_seconds":8}])";
    std::vector<std::string> handed;
    for (const char* list : {gifts3, R"([{"pack_id":4,"online_seconds":0}])", "[]"}) {
        items->initOnlineGiftListHandler(testsupport::json(list));
        handed.push_back(second->selestGiftSimpleVO ? second->selestGiftSimpleVO->pack_id.toUtf8() : "none");
    }
    EXPECT_EQ(handed, (std::vector<std::string>{"3", "none", "none"}));
    // The null entry must be tolerated, and a pack without next_take_time counts as due.
    items->getGiftList(testsupport::json(R"([{"pack_id":1}, null])"));
    EXPECT_EQ(text(first->titleText), "") << "a pack without a title shows none";
    EXPECT_EQ(text(first->timeText), "[take now]");

    // Pack 9 serves as a marker: if the model still reached the icon without a HUD, pack 3 would
    // replace it.
    second->onLineGiftChange(pack("9", 1600, 600));
    ui->gameUI = nullptr;
    items->initOnlineGiftListHandler(testsupport::json(gifts3));
    EXPECT_EQ(second->selestGiftSimpleVO->pack_id, u"9") << "no HUD: nothing handed";
}

// Steps around the borders of one pass of the first icon: 2900 ms is before the 3 s showDelay and
// 3100 ms after it. At 5100 ms the pass of 3 s plus 2 s is over and the next one must be waiting,
// because the pack is still due.
TEST_F(OnlineGiftTest, TheAttentionAnimationRunsItsConfigLengths) {
    gifts()->selestGiftSimpleVO(pack("1", 1000));
    EXPECT_TRUE(first->attention().pending());
    EXPECT_EQ(first->gift->currentFrame(), 1);
    advance(2900);
    EXPECT_EQ(first->gift->currentFrame(), 1) << "showDelay 3 s";
    advance(200);
    EXPECT_GT(first->gift->currentFrame(), 1) << "plays from frame 2";
    advance(2000);
    EXPECT_TRUE(first->attention().pending()) << "still due: the next pass waits";

    // No longer due: the pass ends the loop.
    gifts()->selestGiftSimpleVO(pack("2", 2000));
    // Ten seconds outlast a full pass, while the new pack stays about a thousand seconds away. The
    // loop therefore meets its check with nothing due and does not schedule itself again.
    advance(10000);
    EXPECT_FALSE(first->attention().pending());

    game::common::AppConfig::isApp() = true;
    gifts()->selestGiftSimpleVO(pack("3", 1000));
    EXPECT_FALSE(first->attention().pending()) << "the app build plays none";
    // The flag is shared beyond this test, so it is set back for the following ones.
    game::common::AppConfig::isApp() = false;
}

// Gives up every owner of the column and expects the icon to die with it. A timer or delayed call
// that held a strong reference would keep it alive, and one that held a bare pointer would run
// into a dead object once the clock moves.
TEST_F(OnlineGiftTest, AColumnGoneLeavesNoCountOrPendingCall) {
    gifts()->selestGiftSimpleVO(pack("1", 1000));
    column->onLindeGiftChange(pack("5", 1060, 600));
    // Without a pending call at this point the rest would prove nothing about its release.
    ASSERT_TRUE(first->attention().pending());
    std::weak_ptr<rt::Object> gone = first.shared();
    // The display list, the HUD and the three fixture members each hold a reference, so all of
    // them have to let go.
    if (column->parent()) column->parent()->removeChild(column);
    hud->activityList = nullptr;
    column = nullptr;
    first = nullptr;
    second = nullptr;
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(timerHeld(u"onLineGift2"));
    // Runs far past the 3 s showDelay, at which the pending call would have fired.
    advance(20000);
    // The model must also have forgotten the icon: this assignment would otherwise reach it.
    gifts()->selestGiftSimpleVO(pack("2", 1000));
}

}  // namespace
