// The story's dialogue movies on the manual clock: the fight at once without a movie, the lines
// typed and tapped through to the fight, pictures sliding in and out (taps ignored meanwhile), the
// speakers' sides, the task movie once per task with the special movies' scenes, the first entry,
// the after lines of a won fight, and the player dropped mid-line; and the dialogue box itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "../WindowFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/MovieManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryMovieDialogView.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/MoveHtmlText.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/story/StoryMovieDialogSimpleVO.h"
#include "game/vo/story/StoryMovieVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::story::StoryMovieDialogView;
using game::module::story::StoryMovieManager;
using game::vo::story::StoryMovieDialogSimpleVO;

// Each movie covers one path through the player. Movie 1 has a repeated speaker, a change of
// speaker and after lines, movie 2 opens with a "hide" picture entry, movie 3 puts a picture
// between two lines, and movie 4 has no lines. The three long ids belong to the task movies, with
// one line each to keep them short.
constexpr const char* kMovies = R"([
  {"m_id": 1, "before_data": [
     {"head_image": "ch_ann", "nick_name": "Ann", "text": "Hello"},
     {"head_image": "ch_ann", "nick_name": "Ann", "text": "Again"},
     {"head_image": "ch_bob", "nick_name": "Bob", "text": "Hi"}],
   "after_data": [{"head_image": "ch_bob", "nick_name": "Bob", "text": "Won"}]},
  {"m_id": 2, "before_data": [{"image_url": "hide"}, {"head_image": "ch_ann", "nick_name": "Ann", "text": "After"}]},
  {"m_id": 3, "before_data": [{"head_image": "ch_ann", "nick_name": "Ann", "text": "Look"}, {"image_url": "p1"},
                              {"head_image": "ch_bob", "nick_name": "Bob", "text": "Wow"}]},
  {"m_id": 4, "before_data": []},
  {"m_id": 100273, "before_data": [{"head_image": "ch_ann", "nick_name": "Ann", "text": "Sail"}]},
  {"m_id": 100274, "before_data": [{"head_image": "ch_ann", "nick_name": "Ann", "text": "Back"}]},
  {"m_id": 100276, "before_data": [{"head_image": "ch_ann", "nick_name": "Ann", "text": "Back"}]}])";

// Task 10 names a movie that kMovies lacks and task 11 has the id 0, for the cases in which
// nothing may play.
constexpr const char* kTasks = R"([{"task_id": 7, "m_id": 100273}, {"task_id": 8, "m_id": 100274},
  {"task_id": 9, "m_id": 100276}, {"task_id": 10, "m_id": 777}, {"task_id": 11, "m_id": 0}])";

// The left, right and system positions differ on purpose, so an x value shows which property was
// applied: the dialogue text stands at 230, 30 or 130. The expected values in the dialogue box
// tests come from here.
constexpr const char16_t* kLayout =
    u"<GameUI><storyMovie property='{\"x\":0}'>"
    u"<mouse property='{\"x\":880,\"y\":160}' leftProperty='{\"x\":880}' rightProperty='{\"x\":30}'/>"
    u"<mouseText property='{\"x\":24}'/>"
    u"<dialogtx property='{\"x\":230,\"width\":600,\"height\":100}' leftProperty='{\"x\":230}' rightProperty='{\"x\":30}'"
    u" systemProperty='{\"x\":130}'/>"
    u"<roleName property='{\"x\":230}' leftProperty='{\"x\":230}' rightProperty='{\"x\":690}'/>"
    u"<roleHead leftProperty='{\"x\":0}' rightProperty='{\"x\":740}'/>"
    u"</storyMovie></GameUI>";

// Holds the pieces shared by the player tests and, through StoryMovieDialogTest, by the box tests:
// canned movie data, a fake interface whose alpha can be read, and a log of the player's two
// completion events.
class StoryMovieTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(kLayout);
        res = testsupport::JsonResource::install();
        // Both tables must be in place before a test asks for a movie, since the player looks up
        // its lines and the task's movie id there.
        res->json[u"MovieStaticData"] = testsupport::json(kMovies);
        res->json[u"TaskStaticData"] = testsupport::json(kTasks);
        auto role = rt::make<game::vo::main::RoleVO>();
        // Name and portrait of the player character, which replace the "#self#" speaker in the
        // dialogue box tests.
        role->nickname = u"Hero";
        role->header = u"ch_hero";
        game::model::MainModelLocator::getInstance()->main->role(role);
        // This flag is static and some tests set it to true, so every test starts from a known
        // value.
        game::common::MovieManager::isGameFirst() = false;
        hud = rt::make<testsupport::FakeGameUI>();
        ui->gameUI = hud;
        const auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // The event type doubles as the listener key, which lets TearDown remove each listener
        // without keeping a handle. The handlers capture this and must not outlive the fixture.
        for (const char16_t* type : {StoryMovieManager::HIDE_UI_COMPLETE, StoryMovieManager::SHOW_UI_COMPLETE})
            main->addEventListener(type, this, type, [this](rt::Event& e) { heard.push_back(e.type().toUtf8()); });
    }
    void TearDown() override {
        const auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        for (const char16_t* type : {StoryMovieManager::HIDE_UI_COMPLETE, StoryMovieManager::SHOW_UI_COMPLETE})
            main->removeEventListener(type, this, type);
        WindowFixture::TearDown();
    }
    // Fetches the player anew on each call. After the singleton has been dropped, the next call
    // therefore yields a new player and not the old one.
    static rt::Ref<StoryMovieManager> movies() { return StoryMovieManager::getInstance(); }
    // A story attack's reply.
    static void attack(const std::string& json) {
        movies()->onStoryMovieResponse(testsupport::json(json), true);
    }
    void tap() { input().click(500, 300); }
    // A null part counts as not shown, so this can be asked before the player has created its
    // bars.
    bool onTop(const rt::Ref<rt::DisplayObject>& part) const { return part && part->parent() == ui->topLayer; }
    std::string typed() const { return movies()->dialog()->dialogtxt->text().toUtf8(); }
    std::string name() const { return movies()->dialog()->roleNametext->text().toUtf8(); }
    // Runs the clock until the bars are in and the lines start (at most 3 s).
    void opened() {
        // Counts the events and doesn't just look for one, because heard keeps the entries of
        // earlier movies in the same test.
        const auto starts = [this] { return std::count(heard.begin(), heard.end(), "StoryMovieHideUiComplete"); };
        const auto n = starts();
        // Steps of 10 ms make it stop within 10 ms of the event, which the slide timings checked
        // afterwards depend on. If the event does not come, the loop ends after 300 steps without
        // failing, and the test's own checks must catch it.
        for (int i = 0; i < 300 && starts() == n; ++i) advance(10);
    }
    // Taps until the movie has ended (its bars gone), at most n taps.
    void tapThrough(int n = 20) {
        // A line may take two taps, one to complete it and one to go on. The 600 ms wait outlasts
        // the 0.5 s picture slide, so the next tap is not lost to it.
        for (int i = 0; i < n && onTop(movies()->topLine()); ++i) {
            tap();
            advance(600);
        }
        // Longer than the 1.01 s the top bar needs to leave, so the movie is over even if the loop
        // ran out of taps just as the closing began.
        advance(1100);
    }
    rt::Ref<testsupport::JsonResource> res;
    rt::Ref<testsupport::FakeGameUI> hud;
    // Names of the completion events in order of arrival. It grows through the whole test.
    std::vector<std::string> heard;
};

TEST_F(StoryMovieTest, WithoutAMovieTheFightIsShownAtOnce) {
    // Four different ways to end up with nothing to play; all must lead straight to the fight.
    const struct {
        const char* what;
        const char* reply;
    } cases[] = {
        {"no m_id", R"({"battle_id": "b1"})"},
        {"m_id 0", R"({"battle_id": "b1", "m_id": 0})"},
        {"unknown m_id", R"({"battle_id": "b1", "m_id": 4242})"},
        {"a movie without lines", R"({"battle_id": "b1", "m_id": 4})"},
    };
    for (const auto& c : cases) {
        // The calls add up across the cases, so each case compares with the count taken just
        // before it.
        const auto before = ui->calls("showFight").size();
        attack(c.reply);
        const auto fights = ui->calls("showFight");
        ASSERT_EQ(fights.size(), before + 1) << c.what;
        EXPECT_EQ(fights.back(), "null|b1") << c.what;
        // Two seconds is more than a movie needs to open, so a start that was merely delayed would
        // show up here.
        advance(2000);
        EXPECT_FALSE(onTop(movies()->topLine())) << c.what;
        EXPECT_TRUE(heard.empty()) << c.what;
    }
    attack(R"({"m_id": 0})");
    // Still four, one from each case above.
    EXPECT_EQ(ui->calls("showFight").size(), 4u) << "no battle_id, no fight";
}

TEST_F(StoryMovieTest, TheLinesTypeOutAndTapsRunThemToTheFight) {
    attack(R"({"battle_id": "b1", "m_id": 1, "target_id": 5})");
    EXPECT_TRUE(game::common::Common::isStoryMovieBegin());
    EXPECT_TRUE(onTop(movies()->topLine()));
    EXPECT_TRUE(onTop(movies()->dialog()));
    EXPECT_TRUE(ui->calls("showFight").empty());
    // Just past the 0.5 s fade but before the opening is complete, so the interface is already
    // invisible while the event is still due.
    advance(550);
    EXPECT_DOUBLE_EQ(rt::as<rt::DisplayObject>(hud)->alpha(), 0) << "the interface fades out in 0.5 s";
    EXPECT_TRUE(heard.empty());
    // Makes 1.1 s in total, after which the bars have arrived and the first line has begun.
    advance(550);
    EXPECT_EQ(heard, std::vector<std::string>{"StoryMovieHideUiComplete"});
    EXPECT_EQ(movies()->topLine()->y(), 0);
    EXPECT_EQ(movies()->bottomLine()->y(), game::common::CommonNew::gameStageHeight() - movies()->bottomLine()->height());
    EXPECT_DOUBLE_EQ(movies()->middleLine()->alpha(), 0.4);
    ASSERT_TRUE(movies()->dialog()->visible());
    EXPECT_TRUE(movies()->isTalking());
    EXPECT_TRUE(movies()->isLeft()) << "the first speaker stands on the left";
    EXPECT_EQ(name(), "Ann");
    // "Hello" has five letters, so fewer than five proves that the line is still being typed.
    EXPECT_LT(typed().size(), 5u);

    // A tap while typing completes the line; the next tap goes on.
    int over = 0;
    // The handler refers to the local counter, so it is removed again below while that counter
    // still exists.
    movies()->dialog()->addEventListener(StoryMovieDialogView::TALK_OVER, this, u"over", [&](rt::Event&) { ++over; });
    tap();
    EXPECT_EQ(typed(), "Hello");
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(movies()->isTalking());
    EXPECT_TRUE(movies()->dialog()->mouseClick->visible());
    tap();
    EXPECT_TRUE(movies()->isTalking());
    EXPECT_TRUE(movies()->isLeft()) << "the same speaker stays on the left";
    // Enough time for the five letters without a tap, so TALK_OVER must also come when typing
    // finishes by itself.
    advance(1000);
    EXPECT_EQ(typed(), "Again") << "typed out by itself";
    EXPECT_EQ(over, 2);
    tap();
    EXPECT_FALSE(movies()->isLeft()) << "a new speaker flips";
    EXPECT_EQ(name(), "Bob");
    // Completes Bob's "Hi", the last of the three lines, hence the third TALK_OVER.
    tap();
    EXPECT_EQ(over, 3);
    movies()->dialog()->removeEventListener(StoryMovieDialogView::TALK_OVER, this, u"over");
    tap();  // no line left: the bars leave
    EXPECT_FALSE(movies()->dialog()->visible());
    advance(500);
    // If this tap restarted the closing, it would end at about 500 + 1010 = 1510 ms, and the
    // checks at 1090 ms would fail.
    tap();  // taps while the bars leave do not start the closing again
    // 500 + 490 = 990 ms, 20 ms short of the top bar's 1010 ms; the next 100 ms carry the clock
    // past it.
    advance(490);
    EXPECT_TRUE(ui->calls("showFight").empty()) << "the top bar's 1.01 s ends last";
    advance(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"StoryMovieHideUiComplete", "StoryMovieShowUiComplete"}));
    EXPECT_EQ(ui->calls("showFight"), std::vector<std::string>{"null|b1"});
    EXPECT_FALSE(game::common::Common::isStoryMovieBegin());
    for (const auto& part : {rt::Ref<rt::DisplayObject>(movies()->topLine()), rt::Ref<rt::DisplayObject>(movies()->bottomLine()),
                             rt::Ref<rt::DisplayObject>(movies()->middleLine()), rt::Ref<rt::DisplayObject>(movies()->dialog()),
                             rt::Ref<rt::DisplayObject>(movies()->image())})
        EXPECT_FALSE(onTop(part)) << part->name().toUtf8();
    EXPECT_TRUE(onTop(movies()->bgLayer())) << "the background layer stays";
    EXPECT_DOUBLE_EQ(rt::as<rt::DisplayObject>(hud)->alpha(), 1);
    // The stage listener must be gone by now, or this tap could ask for the fight a second time.
    tap();
    advance(2000);
    EXPECT_EQ(ui->calls("showFight").size(), 1u) << "a tap after the end does nothing";
}

TEST_F(StoryMovieTest, PicturesSlideAndTapsWhileTheySlideAreIgnored) {
    // "hide" first: the still hidden picture moves right, the next line follows 0.5 s later.
    attack(R"({"battle_id": "b1", "m_id": 2})");
    opened();
    EXPECT_FALSE(movies()->canClickToNext());
    EXPECT_FALSE(movies()->isTalking());
    tap();
    // opened() stops at most 10 ms after the start, so the clock stands at 490 ms at the latest,
    // still within the slide. The 50 ms that follow take it past 500.
    advance(480);
    EXPECT_FALSE(movies()->isTalking()) << "the tap during the slide was ignored";
    advance(50);
    EXPECT_TRUE(movies()->isTalking());
    EXPECT_EQ(name(), "Ann");
    // The hidden picture has moved to the right edge of the stage, out of view.
    EXPECT_DOUBLE_EQ(movies()->image()->x(), game::common::CommonNew::gameStageWidth());
    EXPECT_FALSE(movies()->image()->visible());
    tapThrough();
    EXPECT_EQ(ui->calls("showFight").size(), 1u);

    // A picture slides in from the left to the centre, then the next line.
    attack(R"({"battle_id": "b2", "m_id": 3})");
    advance(1100);
    // The first tap completes "Look" and the second one moves on to the picture entry.
    tap();
    tap();  // the picture
    EXPECT_FALSE(movies()->canClickToNext());
    EXPECT_EQ(movies()->image()->url(), game::utils::ImgUrlUtil::getTalkImage(u"p1"));
    // The slide comes from the left, so on its way the picture is still short of its resting
    // place, imageX.
    EXPECT_LT(movies()->image()->x(), movies()->imageX);
    // Had these two taps counted, Bob's line would already have started and isTalking() would be
    // true.
    tap();
    tap();
    EXPECT_FALSE(movies()->isTalking());
    advance(550);
    EXPECT_TRUE(movies()->canClickToNext());
    EXPECT_DOUBLE_EQ(movies()->image()->x(), movies()->imageX);
    EXPECT_TRUE(movies()->image()->visible());
    EXPECT_EQ(name(), "Bob");
    EXPECT_TRUE(movies()->isTalking());
    tapThrough();
    EXPECT_EQ(ui->calls("showFight").back(), "null|b2");
}

TEST_F(StoryMovieTest, ATaskMoviePlaysOnceAndTheSpecialMoviesSwitchScene) {
    const struct {
        std::int32_t task;
        const char* opener;
        // The full list of calls to the opener so far, not just those of this case. Tasks 8 and 9
        // both use showStory, so the entry for task 9 contains the call made by task 8 as well.
        std::vector<std::string> after;
    } cases[] = {
        {7, "showDiscover", {"false"}},
        {8, "showStory", {"1|true"}},
        {9, "showStory", {"1|true", "1|true"}},
    };
    for (const auto& c : cases) {
        const auto mainCities = ui->calls("showMainCity").size();
        movies()->getTaskShowMovie(c.task);
        EXPECT_TRUE(game::common::Common::isStoryMovieBegin()) << c.task;
        EXPECT_FALSE(onTop(movies()->topLine())) << c.task << ": the start waits for its timer";
        if (c.task == 7) {
            EXPECT_EQ(ui->calls("showMainCity").size(), mainCities + 1) << "100273 shows the main city first";
            // The start is delayed by 100 ms after the switch to the main city: nothing at 99 ms,
            // the bars at 101 ms. The other tasks start on the next tick, so 1 ms is enough for
            // them.
            advance(99);
            EXPECT_FALSE(onTop(movies()->topLine()));
            advance(2);
        } else {
            advance(1);
        }
        EXPECT_TRUE(onTop(movies()->topLine())) << c.task;
        // The task mark is set while the movie plays and must be cleared at its end, or a later
        // fight movie would be handled as a task movie.
        EXPECT_TRUE(movies()->isTask());
        advance(1100);
        tapThrough();
        EXPECT_FALSE(movies()->isTask());
        EXPECT_EQ(ui->calls(c.opener), c.after) << c.task;
        EXPECT_TRUE(ui->calls("showFight").empty()) << "a task movie asks for no fight";
    }
    // Seen: the second call plays nothing.
    const auto mainCities = ui->calls("showMainCity").size();
    movies()->getTaskShowMovie(7);
    // Twice the longest start delay, so a pending start would have fired.
    advance(200);
    EXPECT_FALSE(onTop(movies()->topLine()));
    EXPECT_EQ(ui->calls("showMainCity").size(), mainCities);
    // Without a movie id, or with one the table lacks (stored as seen all the same): nothing.
    for (std::int32_t task : {10, 11, 12}) {
        // Task 10 leads to the missing movie 777, task 11 has the id 0 and task 12 is not in the
        // task table at all.
        movies()->getTaskShowMovie(task);
        advance(200);
        EXPECT_FALSE(onTop(movies()->topLine())) << task;
    }
    // Reads the stored mark of the current user directly. For task 10 the key is "TaskMovie10" in
    // the "task" group.
    const auto seen = [](std::int32_t task) {
        return rt::toBoolean(game::utils::SharedObjectManager::read(game::common::Common::sharedObjectKey(),
                                                                    game::common::Common::uid(), u"task",
                                                                    u"TaskMovie" + rt::numberToString(task)));
    };
    // The mark depends on the task having a movie id and not on the movie being found: 777 is
    // stored as seen, 0 is not.
    EXPECT_TRUE(seen(10));
    EXPECT_FALSE(seen(11));
}

TEST_F(StoryMovieTest, DuringTheFirstEntryTheInterfaceHidesAtOnceAndStaysHidden) {
    game::common::MovieManager::isGameFirst() = true;
    attack(R"({"battle_id": "b1", "m_id": 1})");
    // A normal opening would need over half a second just for the fade, so finding everything done
    // after 1 ms proves that the animation was skipped.
    advance(1);
    EXPECT_DOUBLE_EQ(rt::as<rt::DisplayObject>(hud)->alpha(), 0);
    EXPECT_EQ(heard, std::vector<std::string>{"StoryMovieHideUiComplete"}) << "the lines start at once";
    EXPECT_EQ(movies()->topLine()->y(), 0);
    tapThrough();
    EXPECT_EQ(ui->calls("showFight"), std::vector<std::string>{"null|b1"});
    EXPECT_DOUBLE_EQ(rt::as<rt::DisplayObject>(hud)->alpha(), 0) << "the fight follows";
    // Hidden as well as transparent, unlike in a normal movie, where the interface comes back
    // before the fight.
    EXPECT_FALSE(rt::as<rt::DisplayObject>(hud)->visible());
}

TEST_F(StoryMovieTest, AMovieWithoutAFightDuringTheFirstEntryStartsTheGame) {
    game::common::MovieManager::isGameFirst() = true;
    // Task 8 plays movie 100274 and carries no battle_id, so there is no fight to take over once
    // the movie ends.
    movies()->getTaskShowMovie(8);
    advance(1);
    opened();
    EXPECT_DOUBLE_EQ(rt::as<rt::DisplayObject>(hud)->alpha(), 0) << "faded out, not at once, without a fight";
    tapThrough();
    // The player clears the flag itself when the movie ends, and the interface returns because no
    // fight covers it.
    EXPECT_FALSE(game::common::MovieManager::isGameFirst()) << "the game started";
    EXPECT_DOUBLE_EQ(rt::as<rt::DisplayObject>(hud)->alpha(), 1);
    EXPECT_TRUE(ui->calls("showFight").empty());
}

TEST_F(StoryMovieTest, AfterAFightOnlyAWonFightOfNoBattleTypePlaysTheAfterLines) {
    // After lines need both a victory and an empty battle type. The second and third rows each
    // break one of the two conditions.
    const struct {
        const char* what;
        const char* victory;
        const char16_t* type;
        bool plays;
    } cases[] = {
        {"won", "true", u"", true},
        {"lost", "false", u"", false},
        {"a battle type", "true", u"ARENA", false},
    };
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto& guide = game::module::guide::GuideManager::getInstance();
    // Raised before each use, so every assignment is a real scene change: the three cases use 11
    // and 12, 13 and 14, 15 and 16.
    std::int32_t scene = 10;
    for (const auto& c : cases) {
        // The before lines have to be played first, since this reply is also what tells the player
        // whether the fight was won.
        attack(std::string(R"({"battle_id": "b1", "m_id": 1, "is_victory": )") + c.victory + "}");
        advance(1100);
        tapThrough();
        // Blocked by hand, so that the player releasing the guide can be seen.
        guide->canShowGuide = false;
        // The false asks for the after lines. Nothing plays yet; the player just begins to wait
        // for the next scene change.
        movies()->startMovie(false, c.type);
        EXPECT_TRUE(movies()->watchingScene()) << c.what;
        EXPECT_FALSE(onTop(movies()->topLine())) << c.what << ": not before the scene changes";
        // Leaving the fight's scene is the trigger, and the watch ends with it whether or not a
        // movie follows.
        main->nowScene(++scene);
        EXPECT_FALSE(movies()->watchingScene()) << c.what;
        EXPECT_EQ(guide->canShowGuide, !c.plays) << c.what << ": released at once without after lines";
        EXPECT_EQ(guide->checkPending(), !c.plays) << c.what;
        advance(1100);
        EXPECT_EQ(onTop(movies()->topLine()), c.plays) << c.what;
        if (c.plays) {
            // Bob speaks the after line, while the before lines open with Ann, so the name shows
            // which set is playing.
            EXPECT_EQ(name(), "Bob");
            const auto fights = ui->calls("showFight").size();
            tapThrough();
            EXPECT_EQ(ui->calls("showFight").size(), fights) << "after lines lead to no fight";
        }
        // In the end the guide is free in all three cases; with after lines it just has to wait
        // until they are over.
        EXPECT_TRUE(guide->canShowGuide) << c.what;
        // A second change must not play the lines again, which would happen if the watcher had
        // stayed registered.
        main->nowScene(++scene);
        advance(1100);
        EXPECT_FALSE(onTop(movies()->topLine())) << c.what << ": the watcher went with the change";
        ui->opened.clear();
    }
}

TEST_F(StoryMovieTest, AResizePlacesTheBoxTheBarsAndThePicture) {
    attack(R"({"battle_id": "b1", "m_id": 1})");
    opened();
    // Resized in the middle of a movie, so parts that are already on the stage must be moved.
    setStageSize(1200, 700);
    using game::common::CommonNew;
    const double s = game::common::AppConfig::APP_LOADING_SCALE();
    EXPECT_DOUBLE_EQ(movies()->dialog()->y(), CommonNew::gameStageHeight() - 200 * s);
    // Box and picture are centred by their scaled widths. With a stage of 1200 x 700 and a scale
    // of 1, the box is at x = (1200 - 940) / 2 = 130 and y = 700 - 200 = 500, and the picture at x
    // = (1200 - 600) / 2 = 300.
    EXPECT_DOUBLE_EQ(movies()->dialog()->x(), (CommonNew::gameStageWidth() - 940 * s) / 2);
    EXPECT_DOUBLE_EQ(movies()->bottomLine()->y(), CommonNew::gameStageHeight() - movies()->bottomLine()->height());
    EXPECT_DOUBLE_EQ(movies()->image()->x(), (CommonNew::gameStageWidth() - 600 * s) / 2);
}

TEST_F(StoryMovieTest, ThePlayerDroppedMidLineLeavesNothingBehind) {
    attack(R"({"battle_id": "b1", "m_id": 3})");
    advance(1100);
    tap();
    tap();  // the picture slides
    // These references keep the old parts alive after the drop, so they can still be examined.
    const auto dialog = movies()->dialog();
    const auto top = movies()->topLine();
    const auto image = movies()->image();
    rt::Singletons::drop<StoryMovieManager>();
    // A running tween would go on moving a picture that no player owns any more.
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(image));
    EXPECT_FALSE(top->parent());
    EXPECT_FALSE(dialog->parent());
    // A stage listener left by the old player would react to this tap, and a leftover timer would
    // fire in the three seconds after it.
    tap();
    advance(3000);
    EXPECT_TRUE(ui->calls("showFight").empty());
    // typed() creates the new player by asking for it, whereas the saved dialog in the next check
    // is the old box.
    EXPECT_EQ(typed(), "") << "a new player, an empty box";
    EXPECT_EQ(dialog->dialogtxt->text().toUtf8(), "") << "the old box stopped typing";

    // Mid-line, with a task movie's timer pending too.
    attack(R"({"battle_id": "b1", "m_id": 1})");
    advance(1100);
    // Asked for while the fight movie is still running, so the drop has to cancel a pending start
    // in addition to the line being typed.
    movies()->getTaskShowMovie(8);
    rt::Singletons::drop<StoryMovieManager>();
    advance(3000);
    EXPECT_TRUE(ui->calls("showFight").empty());
}

// ---- the dialogue box ----

class StoryMovieDialogTest : public StoryMovieTest {
protected:
    // Builds a line directly, so the box can be tested without movie data or the player.
    static rt::Ref<StoryMovieDialogSimpleVO> line(const char16_t* head, const char16_t* name, const char16_t* text) {
        auto l = rt::make<StoryMovieDialogSimpleVO>();
        l->head_image = head;
        l->nick_name = name;
        l->text = text;
        return l;
    }
    void SetUp() override {
        StoryMovieTest::SetUp();
        box = rt::make<StoryMovieDialogView>();
        // The box must be on the stage, because a tap that completes a line arrives as a stage
        // click.
        ui->topLayer->addChild(box);
        box->addEventListener(StoryMovieDialogView::TALK_OVER, this, u"over", [this](rt::Event&) { ++over; });
    }
    rt::Ref<StoryMovieDialogView> box;
    int over = 0;
};

TEST_F(StoryMovieDialogTest, TheSpeakerThePortraitAndTheLayoutOfEachKindOfLine) {
    // The columns are the input first (side, portrait id, name, text), then what the box must
    // show. "#self#" becomes Hero as name and wherever it occurs in the text, and brings the
    // player's own portrait in place of ch_ann. "SYSTEM" hides the portrait and puts the text at
    // 130 on either side. An id without "ch_" falls back to ch_pirates.
    const struct {
        const char* what;
        bool left;
        const char16_t *head, *name, *text;
        const char* shownName;
        bool nameShown;
        bool portrait;
        const char16_t* headId;
        double textX;
        const char* whole;
    } cases[] = {
        {"the player", true, u"ch_ann", u"#self#", u"I am #self#, #self#!", "Hero", true, true, u"ch_hero", 230,
         "I am Hero, Hero!"},
        {"narration", false, u"SYSTEM", u"", u"Night falls.", "", false, false, nullptr, 130, "Night falls."},
        {"narration with a name", true, u"SYSTEM", u"Voice", u"Hush.", "Voice", true, false, nullptr, 130, "Hush."},
        {"a speaker on the right", false, u"ch_bob", u"Bob", u"Hi", "Bob", true, true, u"ch_bob", 30, "Hi"},
        {"no ch_ in the id", true, u"pirate_chief", u"Chief", u"Arr", "Chief", true, true, u"ch_pirates", 230, "Arr"},
        {"an empty id", true, u"", u"Chief", u"Arr", "Chief", true, true, u"ch_pirates", 230, "Arr"},
    };
    for (const auto& c : cases) {
        // The same box is used for all the cases, so a portrait or name left over from the
        // previous line would be noticed.
        box->setText(c.left, line(c.head, c.name, c.text));
        EXPECT_EQ(box->roleNametext->text().toUtf8(), c.shownName) << c.what;
        EXPECT_EQ(box->roleNametext->visible(), c.nameShown) << c.what;
        EXPECT_EQ(box->roleHeadImg->visible(), c.portrait) << c.what;
        // Narration has no portrait, so there is no address to compare.
        if (c.headId) {
            EXPECT_EQ(box->roleHeadImg->url(), game::utils::ImgUrlUtil::getBattleDlgHeadPic(c.headId)) << c.what;
        }
        EXPECT_EQ(box->dialogtxt->x(), c.textX) << c.what;
        // The click sign follows the side even for narration, where the text does not.
        EXPECT_EQ(box->mouseClick->x(), c.left ? 880 : 30) << c.what;
        EXPECT_FALSE(box->mouseClick->visible()) << c.what;
        advance(2000);
        EXPECT_EQ(box->dialogtxt->text().toUtf8(), c.whole) << c.what;
        EXPECT_TRUE(box->mouseClick->visible()) << c.what;
    }
    // One TALK_OVER for each of the six lines.
    EXPECT_EQ(over, 6);
}

TEST_F(StoryMovieDialogTest, OffTheStageTheTypingStops) {
    box->setText(true, line(u"ch_ann", u"Ann", u"A line cut short"));
    advance(100);
    // Taken away 100 ms into the line. Leaving the stage empties the text and does not count as
    // finishing it, so no TALK_OVER is sent.
    ui->topLayer->removeChild(box);
    advance(2000);
    EXPECT_EQ(box->dialogtxt->text().toUtf8(), "");
    EXPECT_EQ(over, 0);
    // Without the cleanup this click would still complete the line and raise the counter.
    tap();
    EXPECT_EQ(over, 0) << "no stage click left behind";
}

TEST_F(StoryMovieDialogTest, ANewLineStopsTheOldOneAndToEndCompletesOnce) {
    box->setText(true, line(u"ch_ann", u"Ann", u"A long first line"));
    advance(100);
    // Replaces a line that is still being typed. A TALK_OVER for the old one would make a listener
    // skip the new one.
    box->setText(false, line(u"ch_bob", u"Bob", u"Second"));
    EXPECT_EQ(over, 0) << "the interrupted line sends no talkOver";
    advance(50);
    box->toEnd();
    EXPECT_EQ(box->dialogtxt->text().toUtf8(), "Second");
    EXPECT_TRUE(box->mouseClick->visible());
    EXPECT_EQ(over, 1);
    // Time for the typing to reach its end and a click on top of it; neither may report a line
    // that toEnd() has already completed.
    advance(2000);
    tap();
    EXPECT_EQ(over, 1) << "no second talkOver from the typing";
    box->setText(true, line(u"ch_ann", u"Ann", u"Tap"));
    tap();  // the text's own stage click completes it
    EXPECT_EQ(box->dialogtxt->text().toUtf8(), "Tap");
    EXPECT_EQ(over, 2);
    // Clearing resets text, name, click sign and the stored message together, so nothing of "Tap"
    // shows when the box is used again.
    box->clear();
    EXPECT_EQ(box->dialogtxt->text().toUtf8(), "");
    EXPECT_EQ(box->roleNametext->text().toUtf8(), "");
    EXPECT_FALSE(box->mouseClick->visible());
    EXPECT_TRUE(box->talkMsg().isEmpty());
}

}  // namespace
