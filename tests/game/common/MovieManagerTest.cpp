// The opening cinematic on the manual clock, in both builds and both modes.
#include "game/common/MovieManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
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
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace {

using game::common::Common;
using game::common::CommonNew;
using game::common::MovieManager;
using game::utils::GoogleManager;

static_assert(ClosedSingleton<MovieManager>);

const char* kLines = R"(<GameUI><movie><text1 view="test.TextClip"/>
  <textMsg textID="m1" property='{"rotation": 5}' delay="1000" showDelay="2000"/>
  <textMsg textID="m2" property="" delay="500" showDelay="1000"/>
  <textMsg textID="m3"/>
</movie></GameUI>)";

class MovieManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        CommonNew::service() = u"http://s1.example.com:8080/game/";
        Common::uid() = u"u42";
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
        ui->gameUI = hud;
        ui->chatWindow = hud->chat;
        ui->showMovie = true;
        ui->featureLayer->setVisible(true);
        talk(false);
        web();
        setStageSize(1000, 600);
    }
    static void lines(const char* xml) { game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String::fromUtf8(xml)); }
    static void talk(bool on) { CommonNew::canCreatRoleShowTalk() = on; }

    // Starts the movie and keeps the time it started.
    void play() {
        movie = MovieManager::getInstance();
        movie->showMovie();
        start = now;
    }
    // Advances to t ms after the start.
    void to(double t) {
        advance(start + t - now);
        now = start + t;
    }
    rt::Ref<rt::DisplayObject> view(const char16_t* name) const { return ui->topLayer->getChildByName(name); }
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
    static std::vector<std::string> steps() {
        std::vector<std::string> out;
        for (const auto& s : GoogleManager::getInstance()->newBieSteps()) out.push_back(s.toUtf8());
        return out;
    }
    static bool heartbeat() { return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(game::utils::HeartbeatManager::KEY); }
    static const std::vector<std::uint32_t>& scenes() { return game::utils::WorldGameActivityManager::getInstance()->scenes(); }
    // The end sequence has run.
    bool ended() const {
        return !MovieManager::isGameFirst() && !ui->showMovie && !Common::IS_SHOW_START_MOVIE() && heartbeat() &&
               !view(u"topLine") && !view(u"middleLine") && !view(u"bottomLine") && !view(u"textFieldMc");
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<MovieManager> movie;
    std::map<std::u16string, rt::Ref<rt::DisplayObject>> views;
    double start = 0, now = 0;
};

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
        for (const Sample& s : {Sample{990, false, "", 1, 1}, Sample{1020, true, "Line one", 1, 8},
                                Sample{2550, true, "Line one", 40, 40}, Sample{4490, true, "Line one", 40, 40},
                                Sample{4600, true, "Line one", 41, 50}, Sample{6050, true, "Line one", 60, 60},
                                Sample{6480, true, "Line one", 60, 60}, Sample{6550, true, "Line two", 1, 20},
                                Sample{8050, true, "Line two", 40, 40}, Sample{10550, true, "Line three", 1, 8},
                                Sample{13550, true, "Line three", 60, 60}, Sample{15000, true, "Line three", 60, 60}}) {
            to(s.t);
            EXPECT_EQ(clip()->visible(), s.visible) << s.t;
            if (s.visible) EXPECT_EQ(clipText(), s.text) << s.t;
            EXPECT_GE(clip()->currentFrame(), s.lowFrame) << s.t;
            EXPECT_LE(clip()->currentFrame(), s.highFrame) << s.t;
            EXPECT_EQ(static_cast<bool>(view(u"skipTxt")), s.t >= 5000) << s.t;
        }
        EXPECT_EQ(clip()->rotation(), 5) << "the first line's property stays; an empty one applies nothing";

        // The skip link comes at 5 s, and shows only in the web build.
        to(16000);
        auto link = kept(u"skipTxt");
        ASSERT_TRUE(link);
        EXPECT_EQ(link->visible(), !b.isApp);

        to(18050);
        EXPECT_FALSE(kept(u"middleLine")->visible());
        EXPECT_EQ(kept(u"topLine")->y(), -80);
        EXPECT_EQ(kept(u"bottomLine")->y(), H);
        EXPECT_FALSE(view(u"skipTxt")) << "taken off once the veil is done";
        EXPECT_TRUE(hud->isShow());
        EXPECT_TRUE(MovieManager::isGameFirst());
        to(20100);
        EXPECT_TRUE(ended());
        EXPECT_EQ(hud->rt::Sprite::alpha(), 1);
        EXPECT_EQ(ui->featureLayer->alpha(), 1);
        EXPECT_EQ(game::module::guide::GuideManager::getInstance()->checkDataCalls(), 1u);
        EXPECT_EQ(scenes(), (std::vector<std::uint32_t>{game::common::SceneName::MAIN_CITY})) << "once, though two fades end";
        EXPECT_EQ(steps(), (std::vector<std::string>{"020_StartMovie", "060_OverMovie_NotShowTalk"}));
    }
}

}  // namespace
