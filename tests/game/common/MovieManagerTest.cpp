// The opening cinematic on the manual clock, in both builds and both modes.
#include "game/common/MovieManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/GameSoundManager.h"
#include "game/common/SceneName.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HeartbeatManager.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/GuideWatch.h"
#include "support/Analytics.h"
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include <pugixml.hpp>

namespace {

using game::common::Common;
using game::common::CommonNew;
using game::common::MovieManager;
using game::utils::GoogleManager;
using testsupport::bundledText;

static_assert(ClosedSingleton<MovieManager>);

// The first line sets every attribute, the second has an empty property and the third only its
// text, so one run covers set, empty and left-out values.
const char* kLines = R"(<GameUI><movie><text1 view="test.TextClip"/>
  <textMsg textID="m1" property='{"rotation": 5}' delay="1000" showDelay="2000"/>
  <textMsg textID="m2" property="" delay="500" showDelay="1000"/>
  <textMsg textID="m3"/>
</movie></GameUI>)";

// play() starts a run and to() moves the clock to a time counted from that start. The lookups read
// what the manager put on the top layer. Changes to the lines or the talk mode have to come before
// play().
class MovieManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        CommonNew::service() = u"http://s1.example.com:8080/game/";
        Common::uid() = u"u42";
        testsupport::startAnalytics();
        // A line appears over frames 1 to 40 of the 60 and disappears over 41 to 60. Its text sits
        // two levels down, in a holder's "theText", where clipText() reads it.
        defineSymbols(R"([{"name": "test.Holder", "kind": "MovieClip", "children": [{"name": "theText", "type": "TextField"}]},
            {"name": "test.TextClip", "kind": "MovieClip", "frames": 60,
             "children": [{"name": "txtLayer_1_Holder", "type": "test.Holder"}, {"name": "txtLayer_2_Holder", "type": "test.Holder"}]}])");
        setText("200135", "Skip");
        setText("m1", "Line one");
        setText("m2", "Line two");
        setText("m3", "Line three");
        lines(kLines);
        hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        // The HUD's gated buttons started the unlock movies, whose guide line (also named
        // "middleLine") is not the cinematic's.
        if (auto line = ui->topLayer->getChildByName(u"middleLine")) ui->topLayer->removeChild(line);
        ui->gameUI = hud;
        ui->chatWindow = hud->chat;
        ui->showMovie = true;
        ui->featureLayer->setVisible(true);
        talk(false);
        game::common::Config::getInstance()->keep_alive_seconds = 100000;
        web();
        setStageSize(1000, 600);
    }
    static void lines(const char* xml) { game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String::fromUtf8(xml)); }
    static void talk(bool on) { CommonNew::canCreatRoleShowTalk() = on; }

    // Starts the movie and keeps the time it started.
    void play() {
        movie = MovieManager::getInstance();
        movie->showMovie();
        // The new zero for to(): after a first run up to 21000, a second play() sets start to
        // 21000, and to(1100) then stops the clock at 22100.
        start = now;
    }
    // Advances to t ms after the start.
    void to(double t) {
        // Advances only by what is left, so t has to grow from call to call within a run: after
        // to(990), to(1020) moves the clock by 30 ms.
        advance(start + t - now);
        now = start + t;
    }
    rt::Ref<rt::DisplayObject> view(const char16_t* name) const { return ui->topLayer->getChildByName(name); }
    // Remembers the view it finds, so a test can still read the position or alpha of one that has
    // since left the layer. A name never found gives null.
    rt::Ref<rt::DisplayObject> kept(const char16_t* name) {
        if (auto v = view(name)) views[name] = v;
        return views[name];
    }
    std::vector<std::string> topLayer() const {
        std::vector<std::string> out;
        for (int i = 0; i < ui->topLayer->numChildren(); ++i) out.push_back(ui->topLayer->getChildAt(i)->name().toUtf8());
        return out;
    }
    rt::Ref<rt::MovieClip> clip() { return rt::as<rt::MovieClip>(kept(u"textFieldMc")); }
    std::string clipText() {
        auto layer = rt::as<rt::DisplayObjectContainer>(clip()->getChildByName(u"txtLayer_2_Holder"));
        return rt::as<rt::TextField>(layer->getChildByName(u"theText"))->text().toUtf8();
    }
    static std::vector<std::string> steps() { return testsupport::newbieSteps(); }
    static bool heartbeat() { return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(game::utils::HeartbeatManager::KEY); }
    static const std::vector<std::uint32_t>& scenes() { return game::utils::WorldGameActivityManager::getInstance()->scenes(); }
    // The end sequence has run.
    bool ended() const {
        // isGameFirst() alone would not do, as it is also false before the manager is made. The
        // heartbeat and the missing views tell a finished run from one that never started.
        return !MovieManager::isGameFirst() && !ui->showMovie && !Common::IS_SHOW_START_MOVIE() && heartbeat() &&
               !view(u"topLine") && !view(u"middleLine") && !view(u"bottomLine") && !view(u"textFieldMc");
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    // Empty until play(). A test that wants the manager destroyed has to clear it, since this
    // reference would keep the object alive after the singletons are reset.
    rt::Ref<MovieManager> movie;
    std::map<std::u16string, rt::Ref<rt::DisplayObject>> views;
    // In ms. Only to() moves now, so a direct advance() would leave it behind the clock.
    double start = 0, now = 0;
};

// Making the manager is enough to open the phase: the flag turns true without showMovie(), and the
// hidden text clip is already on the layer.
TEST_F(MovieManagerTest, MadeItSitsInvisibleOnTheTopLayerAndTheOpeningPhaseRuns) {
    EXPECT_FALSE(MovieManager::isGameFirst());
    MovieManager::getInstance();
    EXPECT_TRUE(MovieManager::isGameFirst());
    EXPECT_EQ(topLayer(), (std::vector<std::string>{"textFieldMc"}));
    EXPECT_FALSE(clip()->visible());
    EXPECT_EQ(MovieManager::LINE_HEIGHT(), 80u);
}

// Both builds: the app build (true) and the web build.
class MovieManagerBuildTest : public MovieManagerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MovieManagerTest::SetUp();
        if (GetParam()) app();
    }
};
INSTANTIATE_TEST_SUITE_P(Builds, MovieManagerBuildTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "App" : "Web"; });

TEST_P(MovieManagerBuildTest, TheLinesPlayInTurnWhileTheVeilLiftsAndTheHudComesBack) {
    struct Build {
        bool isApp;
    };
    for (const Build& b : {Build{GetParam()}}) {
        const double H = CommonNew::gameStageHeight();
        play();
        // The clip was on the layer before the bars and the veil, yet it has to come last in the
        // child order.
        EXPECT_EQ(topLayer(), (std::vector<std::string>{"topLine", "bottomLine", "middleLine", "textFieldMc"})) << b.isApp;
        EXPECT_TRUE(Common::IS_SHOW_START_MOVIE());
        EXPECT_FALSE(hud->isShow());
        EXPECT_FALSE(ui->featureLayer->visible());
        EXPECT_EQ(kept(u"bottomLine")->y(), H - 80);

        // Each line: its delay, 1.5 s appear (frames 1-40), showDelay, 1.5 s disappear.
        struct Sample {
            double t;
            bool visible;
            const char* text;
            int lowFrame, highFrame;
        };
        // Line one appears from 1000 to 2500, stays 2000 ms to 4500 and is gone by 6000. Line two
        // waits 500 ms, appears from 6500 to 8000, stays to 9000 and is gone by 10500. Line three
        // has no delays: it appears to 12000 and is gone by 13500. The samples sit close to these
        // edges, and the frame ranges leave room for the tween's progress.
        for (const Sample& s : {Sample{990, false, "", 1, 1}, Sample{1020, true, "Line one", 1, 8},
                                Sample{2550, true, "Line one", 40, 40}, Sample{4490, true, "Line one", 40, 40},
                                Sample{4600, true, "Line one", 41, 50}, Sample{6050, true, "Line one", 60, 60},
                                Sample{6480, true, "Line one", 60, 60}, Sample{6550, true, "Line two", 1, 20},
                                Sample{8050, true, "Line two", 40, 40}, Sample{10550, true, "Line three", 1, 8},
                                Sample{13550, true, "Line three", 60, 60}, Sample{15000, true, "Line three", 60, 60}}) {
            to(s.t);
            EXPECT_EQ(clip()->visible(), s.visible) << s.t;
            // Between lines the clip stays visible on its last frame with the old text: at 6480 it
            // still reads "Line one", as the next line starts at 6500.
            if (s.visible) { EXPECT_EQ(clipText(), s.text) << s.t; }
            EXPECT_GE(clip()->currentFrame(), s.lowFrame) << s.t;
            EXPECT_LE(clip()->currentFrame(), s.highFrame) << s.t;
            // The samples at 4600 and 6050 lie on either side of the 5 s mark. The app build gets
            // the link too, only hidden.
            EXPECT_EQ(static_cast<bool>(view(u"skipTxt")), s.t >= 5000) << s.t;
        }
        EXPECT_EQ(clip()->rotation(), 5) << "the first line's property stays; an empty one applies nothing";

        // The skip link comes at 5 s, and shows only in the web build.
        to(16000);
        auto link = kept(u"skipTxt");
        ASSERT_TRUE(link);
        EXPECT_EQ(link->visible(), !b.isApp);

        // The veil takes 18 s. Both bars are then off the stage by their height of 80, but the
        // phase lasts 2 s more while the HUD and the feature layer fade back in.
        to(18050);
        EXPECT_FALSE(kept(u"middleLine")->visible());
        EXPECT_EQ(kept(u"topLine")->y(), -80);
        EXPECT_EQ(kept(u"bottomLine")->y(), H);
        EXPECT_FALSE(view(u"skipTxt")) << "taken off once the veil is done";
        EXPECT_TRUE(hud->isShow());
        EXPECT_TRUE(MovieManager::isGameFirst());
        testsupport::armGuideCheck();
        to(20100);
        EXPECT_TRUE(ended());
        EXPECT_EQ(hud->rt::Sprite::alpha(), 1);
        EXPECT_EQ(ui->featureLayer->alpha(), 1);
        EXPECT_TRUE(testsupport::guideAsked()) << "the guide checks once the movie is over";
        EXPECT_EQ(scenes(), (std::vector<std::uint32_t>{game::common::SceneName::MAIN_CITY})) << "once, though two fades end";
        EXPECT_EQ(steps(), (std::vector<std::string>{"020_StartMovie", "060_OverMovie_NotShowTalk"}));
    }
}

// A click at 6500 brings the end forward: bars and veil are gone by 8500 and the HUD is back by
// 10500, against 18000 and 20000 without a click.
TEST_F(MovieManagerTest, AClickOnTheSkipLinkEndsTheSequence) {
    play();
    to(6500);
    auto link = kept(u"skipTxt");
    ASSERT_TRUE(link && link->visible());
    input().clickOn(*link);
    EXPECT_FALSE(view(u"skipTxt"));
    to(8550);
    EXPECT_FALSE(kept(u"middleLine")->visible()) << "bars and veil gone within 2 s";
    EXPECT_EQ(kept(u"topLine")->y(), -80);
    // A skip sends the bottom bar to the greatest stage height, whereas the unskipped end stops it
    // at gameStageHeight().
    EXPECT_EQ(kept(u"bottomLine")->y(), CommonNew::GAME_STAGE_MAX_HEIGHT);
    EXPECT_FALSE(clip()->visible());
    EXPECT_FALSE(ended());
    to(10600);
    EXPECT_TRUE(ended()) << "the HUD back 2 s later";
    EXPECT_EQ(hud->rt::Sprite::alpha(), 1);
    EXPECT_EQ(steps(), (std::vector<std::string>{"020_StartMovie", "070_SkipMovie", "060_OverMovie_NotShowTalk"}));
    // Runs past 20000, when the unskipped sequence would have ended, to show that the main city is
    // not entered a second time.
    to(30000);
    EXPECT_EQ(scenes().size(), 1u);
}

// Talk mode plays the same 18 s but ends differently: the veil stops at 0.4 instead of vanishing,
// and by 20100 the record is with the story player instead of the game having started.
TEST_F(MovieManagerTest, TalkModeStopsTheVeilAndHandsTheRecordToTheStoryPlayer) {
    talk(true);
    auto record = rt::make<rt::DynObject>();
    record->set(u"m_id", 3);
    record->set(u"battle_id", 77);
    record->set(u"is_victory", 1);
    // Has to be in place before play(), which passes the battle_id of 77 straight on to showFight.
    game::model::StoryModelLocator::getInstance()->responesData = record;
    play();
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|77"}));
    to(18100);
    EXPECT_EQ(kept(u"middleLine")->alpha(), 0.4);
    EXPECT_TRUE(kept(u"middleLine")->visible());
    EXPECT_DOUBLE_EQ(kept(u"topLine")->alpha(), 0.8);
    EXPECT_DOUBLE_EQ(kept(u"bottomLine")->alpha(), 0.8);
    EXPECT_EQ(kept(u"topLine")->y(), 0) << "the bars stay";
    EXPECT_TRUE(game::module::story::StoryMovieManager::getInstance()->data().isNullish());
    to(20100);
    const auto& movies = game::module::story::StoryMovieManager::getInstance();
    EXPECT_EQ(movies->data().asObject(), rt::Ref<rt::Object>(record));
    EXPECT_FALSE(movies->isTipResult());
    EXPECT_EQ(steps(), (std::vector<std::string>{"020_StartMovie", "030_StartTalk"}));
    // Well past the usual end the views are still up; they stay until removeAll() below takes them
    // off and clears showMovie.
    to(40000);
    EXPECT_TRUE(MovieManager::isGameFirst()) << "the story player takes over";
    EXPECT_TRUE(view(u"middleLine"));
    movie->removeAll();
    EXPECT_EQ(topLayer(), (std::vector<std::string>{}));
    EXPECT_FALSE(ui->showMovie);
}

TEST_F(MovieManagerTest, TheSkipLinkInTalkModeStopsTheVeilWhereItIs) {
    talk(true);
    play();
    to(9000);
    // Read before the click, as the value to compare with. At 9000, half of the 18 s, the veil is
    // still above 0.4, so the later check tells a halted veil from one that ran to its stop.
    const double alpha = kept(u"middleLine")->alpha();
    input().clickOn(*kept(u"skipTxt"));
    to(30000);
    EXPECT_EQ(kept(u"middleLine")->alpha(), alpha);
    EXPECT_GT(alpha, 0.4);
    EXPECT_TRUE(view(u"middleLine"));
}

// The first run took the clip off the layer, so the second has to put it back and begin with the
// first line again. At 1100 that line has been appearing for 100 ms.
TEST_F(MovieManagerTest, ASecondShowReplaysEveryLine) {
    play();
    to(21000);
    ASSERT_TRUE(ended());
    play();
    to(1100);
    EXPECT_EQ(clipText(), "Line one");
    EXPECT_TRUE(view(u"textFieldMc"));
}

// The end depends on the veil's 18 s and the 2 s fade, not on the lines, so the times are the same
// with none listed.
TEST_F(MovieManagerTest, AnEmptyLineListStillEnds) {
    lines(R"(<GameUI><movie><text1 view="test.TextClip"/></movie></GameUI>)");
    play();
    to(15000);
    EXPECT_FALSE(clip()->visible());
    to(20100);
    EXPECT_TRUE(ended());
}

TEST_F(MovieManagerTest, TheGameStartsWithTheHudSceneHandlingWhateverTheMusicChoice) {
    // Music off has to go first: the old track's name must still be empty in that pass, and the
    // music-on pass fills it in.
    for (bool music : {false, true}) {
        game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"sound",
                                                game::common::GameSoundManager::AUTO_PLAY, music ? 1 : 0);
        MovieManager::getInstance()->startGame();
        EXPECT_FALSE(MovieManager::isGameFirst());
        EXPECT_TRUE(heartbeat());
        EXPECT_EQ(scenes().back(), game::common::SceneName::MAIN_CITY) << music;
        // The main city's music was chosen (a track ending: the next general one) only with music on.
        EXPECT_EQ(!game::common::GameSoundManager::getInstance()->oldSoundName().isEmpty(), music);
    }
    const auto& sound = game::common::GameSoundManager::getInstance();
    EXPECT_NE(sound->newSoundName(), sound->oldSoundName());
    EXPECT_TRUE(sound->newSoundName().startsWith(u"sound1"));
    EXPECT_EQ(sound->loop(), 1);
}

// The first line appears from 0 to 1500 and would stay until 101500, so the finish at about 20 s
// falls within its stay. At 200000, long after that, the clip still stands at frame 40, the end of
// its appearing part: neither the disappearing nor the second line came.
TEST_F(MovieManagerTest, AFinishBeforeAnyDisappearAnimationPlaysNoFurtherLine) {
    lines(R"(<GameUI><movie><text1 view="test.TextClip"/>
      <textMsg textID="m1" delay="0" showDelay="100000"/><textMsg textID="m2" delay="0"/></movie></GameUI>)");
    // In talk mode the views stay up after the finish step, for the story player.
    talk(true);
    play();
    to(21000);
    EXPECT_TRUE(game::module::story::StoryMovieManager::getInstance()->data().isNullish()) << "no record, no hand-over";
    to(200000);
    EXPECT_EQ(clipText(), "Line one");
    EXPECT_EQ(clip()->currentFrame(), 40);
}

TEST_F(MovieManagerTest, AMissingOrBadPropertyAppliesNothing) {
    // A property that does not parse must not break the chain. The first line is in by 1500 and
    // gone by 3000, so at 4000 the second one is showing.
    lines(R"(<GameUI><movie><text1 view="test.TextClip"/>
      <textMsg textID="m1" property="{bad" delay="0"/><textMsg textID="m2" delay="0"/></movie></GameUI>)");
    play();
    to(500);
    EXPECT_EQ(clip()->rotation(), 0);
    to(4000);
    EXPECT_EQ(clipText(), "Line two");
    EXPECT_EQ(clip()->rotation(), 0);
}

// No symbol named test.Absent is defined, so the line has no clip to appear on. The bars and the
// veil still run their course and leave the layer empty.
TEST_F(MovieManagerTest, AMissingTextClipShowsNoLinesAndTheMovieStillEnds) {
    lines(R"(<GameUI><movie><text1 view="test.Absent"/><textMsg textID="m1"/></movie></GameUI>)");
    play();
    EXPECT_EQ(topLayer(), (std::vector<std::string>{"topLine", "bottomLine", "middleLine"}));
    to(20100);
    EXPECT_TRUE(!MovieManager::isGameFirst() && heartbeat() && topLayer().empty());
}

// At 7000 the second line is partly in and the veil is still lifting, so the clip and the veil
// both have a tween that has to go.
TEST_F(MovieManagerTest, GoneMidSequenceItLeavesNothingRunning) {
    play();
    to(7000);
    // The test's own references keep the veil, the clip and the channel alive past the reset, so
    // they can still be asked about.
    auto veil = kept(u"middleLine");
    auto textClip = clip();
    auto channel = CommonNew::commonEventDispatcher();
    ASSERT_TRUE(channel->hasEventListener(CommonNew::GAME_STAGE_RESIZE));
    movie = nullptr;
    rt::Singletons::reset();
    EXPECT_FALSE(channel->hasEventListener(CommonNew::GAME_STAGE_RESIZE));
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(veil));
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(textClip));
}

TEST_F(MovieManagerTest, TheEndTakesItsListenersTimersAndTweensAway) {
    play();
    to(21000);
    ASSERT_TRUE(ended());
    // (The guide follows the resizes for the run: it goes first, and its listener with it.)
    rt::Singletons::drop<game::module::guide::GuideManager>();
    EXPECT_FALSE(CommonNew::commonEventDispatcher()->hasEventListener(CommonNew::GAME_STAGE_RESIZE));
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(clip()));
}

TEST_F(MovieManagerTest, AResizeLaysTheBarsAndTheSkipLinkOutAgain) {
    play();
    to(6000);
    setStageSize(1136, 640);
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    auto link = kept(u"skipTxt");
    // The link sits 20 above the bottom bar's upper edge (H - 100 against H - 80), with its right
    // edge 20 from the stage's.
    EXPECT_EQ(link->y(), H - 100);
    EXPECT_EQ(link->x(), W - 20 - link->width());
    EXPECT_EQ(kept(u"bottomLine")->y(), H - 80);
    // The bar cancels a negative stage offset: with gameStageY() at -20 it sits at 20, and from 1
    // upwards it stays at 0.
    EXPECT_EQ(kept(u"topLine")->y(), CommonNew::gameStageY() < 1 ? -CommonNew::gameStageY() : 0);
}

// The bundled layout, texts and text clip.
TEST_F(MovieManagerTest, TheBundledLinesPlayOnTheBundledTextClip) {
    defineContentLibrary("assets/swf/MovieView.swf", "MovieView");
    pugi::xml_document language;
    ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
    for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
    config->missingTexts.clear();  // the fixture's HUD asked before the bundled table was there
    game::common::Constants::UIC_GAME_UI() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
    play();
    std::vector<std::string> shown;
    // Polls every 100 ms up to 17900, before the veil is done. A text is noted only when it
    // differs from the last one, so a line counts once however many polls see it.
    for (double t = 100; t < 18000; t += 100) {
        to(t);
        if (clip()->visible() && (shown.empty() || shown.back() != clipText())) shown.push_back(clipText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{bundledText("en", "200136"), bundledText("en", "200137"), bundledText("en", "200138")}));
    EXPECT_EQ(clip()->currentFrame(), clip()->totalFrames()) << "the last line has gone before the veil is done";
    EXPECT_EQ(rt::as<rt::TextField>(kept(u"skipTxt"))->text().toUtf8(), bundledText("en", "200135"));
    EXPECT_TRUE(config->missingTexts.empty()) << [&] { std::string o; for (auto& t : config->missingTexts) o += t.toUtf8() + " "; return o; }();
    to(20100);
    EXPECT_TRUE(ended());
}

}  // namespace
