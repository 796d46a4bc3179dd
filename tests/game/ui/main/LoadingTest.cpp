// The loading screens following LoadResEvents dispatched on a fixture resource queue: the
// start-up screen's percentage, frames, tips and ship showcase, and the module loading bar's
// progress, its error path and the chat it lends; both gone while following the loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/MovieManager.h"
#include "game/events/core/LoadResEvent.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/ui/main/LoadBar.h"
#include "game/ui/main/Loading.h"
#include "game/utils/GoogleManager.h"
#include "assets/Symbols.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "rt/XML.h"
#include "support/Analytics.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/FeedbackLog.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"

using game::events::core::LoadResEvent;
using game::ui::main::LoadBar;
using game::ui::main::Loading;

namespace {

// Both screens are driven by LoadResEvents that dispatch() sends through a JsonResource with fixed
// speed and counts, which makes the expected texts predictable. A view reacts only while it
// follows that queue, from addListenerToRes(true) or showLoadBar until it is switched off, fails
// or is destroyed. Loading draws its tips and ships from a static random source, which screen()
// fixes before building. LoadBarTest reuses the libraries, texts and queue and adds the HUD, chat
// and reporting that the bar touches.
class LoadingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineContentLibrary("assets/swf/Loading.swf", "Loading");
        defineContentLibrary("assets/swf/MainUI.swf", "MainUI");
        // Lists such as the ship names are split at the underscores, and {0} onwards are filled in
        // from the event. The screen uses the progress text without a percentage, 010101, and the
        // bar the one with it, 010102.
        for (auto [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"0270004", "Ship A_Ship B_Ship C"}, {"0270005", "Info A_Info B_Info C"}, {"010201", "10"},
                 {"010202", "Tip:"}, {"010101", "{0} {1} KB/s ({2}/{3})"}, {"010102", "{0} {1}% {2} KB/s ({3}/{4})"},
                 {"010103", "{0} done"}, {"010109", "all done"}, {"010104", "{0} failed"}})
            setText(id, text);
        // The prefix changes at 10 to keep the ids six digits long: 9 gives 010209 and 10 gives
        // 010210. Tips start at 3 because 010201 holds their count and 010202 their heading.
        for (int k = 3; k <= 12; ++k) setText((k <= 9 ? "01020" : "0102") + std::to_string(k), "tip " + std::to_string(k));
        res = testsupport::JsonResource::install();
    }
    void TearDown() override {
        // The random source is static and would otherwise carry over into later tests.
        Loading::setRandom(nullptr);
        UiFixture::TearDown();
    }
    rt::Ref<Loading> screen(double random = 0) {
        // The source must be set before the screen is made, since the first tip and ship are drawn
        // during construction.
        Loading::setRandom([random] { return random; });
        auto view = assets::Symbols::create<rt::MovieClip>(u"loading.LoadingMC");
        auto s = rt::make<Loading>(view);
        stage()->addChild(s);
        return s;
    }
    static rt::String field(const rt::Ref<rt::DisplayObjectContainer>& in, const char16_t* name) {
        return rt::as<rt::TextField>(in->getChildByName(name))->text();
    }
    void dispatch(const char16_t* type, double progress = 0, const char16_t* name = u"ui") {
        // The last three arguments are the speed, the total and the number loaded, so 120, 5, 2
        // reads as "120 KB/s (2/5)".
        LoadResEvent e(type, name, progress, 120, 5, 2);
        res->dispatchEvent(e);
    }

    rt::Ref<testsupport::JsonResource> res;
};

TEST_F(LoadingTest, TheScreenShowsTheLoadersProgress) {
    auto s = screen();
    EXPECT_FALSE(s->visible()) << "hidden until it follows the loader";
    s->addListenerToRes(true);
    EXPECT_TRUE(s->visible());
    struct Case {
        const char16_t* type;
        double progress;
        const char16_t* percentage;
        int frame;
        const char16_t* text;
    };
    // The rows run in order on one screen. 0.456 is cut to 45 rather than rounded to 46, and
    // FINISH changes only the text, ignoring its 0.9. COMPLETE shows 100% although its progress is
    // 0, and ERROR falls back to 0% on frame 1, as frames count from 1.
    for (const Case& c : {Case{LoadResEvent::PROGRESS, 0.456, u"45%", 45, u"ui 120 KB/s (2/5)"},
                          Case{LoadResEvent::FINISH, 0.9, u"45%", 45, u"ui done"},
                          Case{LoadResEvent::COMPLETE, 0, u"100%", 100, u"all done"},
                          Case{LoadResEvent::ERROR, 0.7, u"0%", 1, u"ui failed"}}) {
        SCOPED_TRACE(rt::String(c.type).toUtf8());
        dispatch(c.type, c.progress);
        EXPECT_EQ(field(s->view(), u"percentageText"), c.percentage);
        EXPECT_EQ(s->view()->currentFrame(), c.frame);
        EXPECT_EQ(field(s->view(), u"progressText"), c.text);
    }
    s->addListenerToRes(false);
    EXPECT_FALSE(s->visible());
    dispatch(LoadResEvent::PROGRESS, 0.5);
    // The 0% is left over from the ERROR row; a screen still following would show 50%.
    EXPECT_EQ(field(s->view(), u"percentageText"), u"0%") << "no longer following";
}

TEST_F(LoadingTest, TipsRunFromThirdToTheCountPlusTwo) {
    struct Case {
        const char* count;
        double random;
        const char16_t* tip;
    };
    // The tip number is 3 plus the whole part of random times count: 0.65 * 10 gives 6 and so tip
    // 9, while 0.7 * 10 gives 7 and tip 10. A count of 1 leaves only tip 3, and a count that is
    // zero, negative or not a number leaves the tip empty.
    for (const Case& c : {Case{"10", 0, u"tip 3"}, Case{"10", 0.65, u"tip 9"}, Case{"10", 0.7, u"tip 10"},
                          Case{"10", 0.999, u"tip 12"}, Case{"1", 0.999, u"tip 3"}, Case{"0", 0.5, u""},
                          Case{"many", 0.5, u""}, Case{"-3", 0.5, u""}}) {
        SCOPED_TRACE(std::string(c.count) + " " + std::to_string(c.random));
        setText("010201", c.count);
        // Clearing the list limits the check below to the ids that this one screen asks for.
        config->missingTexts.clear();
        auto s = screen(c.random);
        EXPECT_EQ(rt::as<rt::TextField>(s->view()->getChildByName(u"tips"))->text(), c.tip);
        EXPECT_EQ(rt::as<rt::TextField>(s->view()->getChildByName(u"tipsText"))->text(), u"Tip:");
        EXPECT_TRUE(config->missingTexts.empty()) << "never 010201, 010202 or a missing id";
    }
    setText("010201", "10");
    auto s = screen(0);
    s->addListenerToRes(true);
    // The screen was built with 0 and shows tip 3, so tip 12 (0.95 * 10 gives 9, plus 3) can only
    // come from a draw made by the timer.
    Loading::setRandom([] { return 0.95; });
    advance(5000);
    EXPECT_EQ(rt::as<rt::TextField>(s->view()->getChildByName(u"tips"))->text(), u"tip 12") << "a new tip every 5 s";
}

TEST_F(LoadingTest, TheShipAfterAChangeIsNeverTheFirstOne) {
    const char16_t* names[] = {u"Ship A", u"Ship B", u"Ship C"};
    for (int first = 0; first < 3; ++first) {
        SCOPED_TRACE(first);
        // The 0.1 keeps the draw clear of the borders between ships: for first = 1, 0.433 * 3 is
        // 1.3, which picks index 1.
        const double r = first / 3.0 + 0.1;
        auto s = screen(r);  // the change draws the same ship again
        EXPECT_EQ(s->shipNumb, first);
        EXPECT_EQ(s->bigSipMc->currentFrame(), first + 1);
        EXPECT_EQ(field(s->view(), u"shipName"), names[first]);
        s->addListenerToRes(true);
        advance(3000);
        const int shown = s->bigSipMc->currentFrame() - 1;
        EXPECT_NE(shown, first);
        // When the draw repeats the first ship, a neighbour is shown instead: 0 gives 1, 1 gives 0
        // and 2 gives 1.
        EXPECT_EQ(shown, std::abs(first - 1));
        EXPECT_EQ(field(s->view(), u"shipName"), names[shown]);
        EXPECT_EQ(s->shipNumb, first) << "the first choice is kept";
        stage()->removeChild(s);
    }
}

TEST_F(LoadingTest, TheAppBuildAdjustsTheShowcase) {
    // The build has to be chosen before the screen is made, because the showcase is checked
    // straight after construction.
    app();
    auto s = screen();
    auto ship = rt::as<rt::DisplayObjectContainer>(s->view()->getChildByName(u"ship"));
    EXPECT_FALSE(ship->getChildByName(u"spark1")->visible());
    EXPECT_FALSE(ship->getChildByName(u"spark2")->visible());
    EXPECT_NEAR(s->view()->getChildByName(u"infobg")->height(), 222, 0.05);
}

TEST_F(LoadingTest, AScreenGoneWhileFollowingIsHarmless) {
    {
        auto s = screen();
        s->addListenerToRes(true);
        // The screen leaves the stage without addListenerToRes(false), and the end of the block
        // drops the test's reference. Its destruction alone has to take the listeners off the
        // queue.
        stage()->removeChild(s);
    }
    EXPECT_FALSE(res->hasEventListener(LoadResEvent::PROGRESS));
    dispatch(LoadResEvent::PROGRESS, 0.5);
    // Ten seconds would cover several ship changes, at 3 s each, and two tip changes, at 5 s each,
    // if a timer had survived.
    advance(10000);
}

// ---- the module loading bar -------------------------------------------------------------------

using testsupport::FakeChat;

// Adds what a LoadBar reaches beyond the queue: a HUD that logs its calls, a chat to borrow, and a
// record of the feedback lines. The bar is made last, after the view name, the build and the UI
// manager's parts are set.
class LoadBarTest : public LoadingTest {
protected:
    void SetUp() override {
        LoadingTest::SetUp();
        game::common::Common::uid() = u"u1";
        testsupport::startAnalytics();
        game::common::Constants::UIC_MAIN_UI() = rt::XML::parse(u"<MainUI><loadBar><view>mainUI.LoadBar</view></loadBar></MainUI>");
        web();
        hud = rt::make<testsupport::FakeGameUI>();
        ui->gameUI = hud;
        chat = rt::make<FakeChat>();
        chat->setName(u"chat");
        stage()->addChild(chat);
        ui->chatWindow = chat;
        testsupport::watchFeedback([this](const std::string& line) { messages.push_back(line); });
        bar = rt::make<LoadBar>();
        // showLoadBar and hideLoadBar work on the bar held here, so the tests go through the
        // manager rather than calling the bar.
        ui->loadBar = bar;
    }
    rt::Ref<rt::DisplayObject> barPart(const char16_t* name) const {
        return rt::as<rt::DisplayObjectContainer>(bar->view())->getChildByName(name);
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<FakeChat> chat;
    rt::Ref<LoadBar> bar;
    std::vector<std::string> messages;
};

TEST_F(LoadBarTest, TheBarFollowsTheLoader) {
    EXPECT_EQ(barPart(u"bar")->scaleX(), 0.001);
    ui->showLoadBar(true);
    EXPECT_EQ(bar->parent().get(), ui->topLayer.get());
    dispatch(LoadResEvent::PROGRESS, 0.456);
    // The bar's scale takes the exact fraction, while the text cuts it to 45%.
    EXPECT_EQ(barPart(u"bar")->scaleX(), 0.456);
    EXPECT_EQ(rt::as<rt::TextField>(barPart(u"progressText"))->text(), u"ui 45% 120 KB/s (2/5)");
    dispatch(LoadResEvent::FINISH, 0.9);
    EXPECT_EQ(rt::as<rt::TextField>(barPart(u"progressText"))->text(), u"ui done");
    dispatch(LoadResEvent::COMPLETE);
    EXPECT_EQ(barPart(u"bar")->scaleX(), 1);
    EXPECT_EQ(bar->view()->x(), (game::common::CommonNew::gameStageWidth() - 400) / 2);
    setStageSize(1300, 700);
    // The expected value is worked out again from the new width, so the bar passes only if it
    // moves with the resize.
    EXPECT_EQ(bar->view()->x(), (game::common::CommonNew::gameStageWidth() - 400) / 2);
    ui->hideLoadBar();
    EXPECT_FALSE(bar->parent());
    // Hiding puts the bar back to its starting scale, so the next load does not open with a full
    // bar.
    EXPECT_EQ(barPart(u"bar")->scaleX(), 0.001);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadBarTest, AnErrorTakesTheBarDownUnlocksAndReports) {
    // The lock is set first so that the error has something to release.
    ui->lock(true);
    ui->showLoadBar(true);
    dispatch(LoadResEvent::ERROR, 0, u"churchView");
    EXPECT_FALSE(bar->parent());
    EXPECT_FALSE(ui->locked);
    EXPECT_FALSE(game::common::Common::IS_SHOW_LOAD_BAR());
    EXPECT_EQ(messages, std::vector<std::string>{"feedback:2@@churchView failed|"});
    ASSERT_EQ(testsupport::pageviewsOf("loadResError").size(), 1u);
    // rfind with position 0 asks whether the text starts with this prefix; what follows the name
    // is left open.
    EXPECT_EQ(testsupport::pageviewsOf("loadResError")[0].rfind("loadResError/churchView/", 0), 0u);
    dispatch(LoadResEvent::ERROR, 0, u"again");
    EXPECT_EQ(messages.size(), 1u) << "the bar no longer follows the loader";
}

TEST_F(LoadBarTest, TheBarNamesItemsByTheirCaptionAndReportsTheirKey) {
    ui->showLoadBar(true);
    // Sends an event whose caption differs from its name and returns the text then shown. The
    // screen and the feedback use the caption, while the pageview keeps the name churchView.
    auto shown = [&](const char16_t* type) {
        LoadResEvent e(type, u"churchView", 0.5, 120, 2, 1);
        e.caption = u"Church interface";
        res->dispatchEvent(e);
        return rt::as<rt::TextField>(barPart(u"progressText"))->text().toUtf8();
    };
    EXPECT_EQ(shown(LoadResEvent::PROGRESS), "Church interface 50% 120 KB/s (1/2)");
    EXPECT_EQ(shown(LoadResEvent::FINISH), "Church interface done");
    // The returned text is not needed; the event is sent for the feedback line and the pageview it
    // causes.
    shown(LoadResEvent::ERROR);
    EXPECT_EQ(messages, std::vector<std::string>{"feedback:2@@Church interface failed|"});
    ASSERT_EQ(testsupport::pageviewsOf("loadResError").size(), 1u);
    EXPECT_EQ(testsupport::pageviewsOf("loadResError")[0].rfind("loadResError/churchView/", 0), 0u);
}

TEST_F(LoadBarTest, TheBarLendsTheChatOnlyOnTheWebOutsideTheCinematic) {
    struct Case {
        const char* name;
        bool app, cinematic, showing;
        bool lent;
    };
    // The first row meets all three conditions, and each later row breaks exactly one, so a
    // failure points at the condition at fault.
    for (const Case& c : {Case{"web", false, false, true, true}, Case{"cinematic", false, true, true, false},
                          Case{"app build", true, false, true, false}, Case{"chat hidden", false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        c.app ? app() : web();
        game::common::MovieManager::isGameFirst() = c.cinematic;
        chat->showing = c.showing;
        // A loan moves the chat into the bar, so every round puts it back on the stage first.
        stage()->addChild(chat);
        hud->calls.clear();
        ui->showLoadBar(true);
        EXPECT_EQ(chat->parent().get() == bar.get(), c.lent);
        ui->hideLoadBar();
        // The reset is asked for in every row, even when the chat was never lent.
        EXPECT_EQ(hud->calls, std::vector<std::string>{"resetChat"}) << "reset gives the chat back to the HUD";
    }
}

TEST_F(LoadBarTest, ABarGoneWhileFollowingIsHarmless) {
    ui->showLoadBar(true);
    ui->loadBar = nullptr;
    ui->topLayer->removeChild(bar);
    // With the manager's reference and the layer's child gone, this is the test's last hold on the
    // bar. Its destruction has to remove both the queue listeners and the resize listener.
    bar = nullptr;
    EXPECT_FALSE(res->hasEventListener(LoadResEvent::ERROR));
    EXPECT_FALSE(game::common::CommonNew::commonEventDispatcher()->hasEventListener(game::common::CommonNew::GAME_STAGE_RESIZE));
    // A bar still listening would answer this error with a feedback line.
    dispatch(LoadResEvent::ERROR);
    setStageSize(900, 500);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
