// The sea chart's region switch: the buttons and labels of each region under the region
// features, the region each click asks for, the chart and map it re-initialises, its placement
// and its listeners going with it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/display/GameTextField.h"
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/module/Module.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "game/module/feature/FeatureFixture.h"

namespace {

using game::common::Common;
using game::common::CommonNew;
using game::common::Constants;
using game::module::feature::FeatureName;
using game::module::navigate::NavigateBtnScene;

// A resource store that holds nothing and loads nothing. It keeps the URLs handed to addRes, which
// is how a test sees that the map has asked for a picture.
class SeaImages : public game::common::interfaces::IResource {
    RT_CLASS(SeaImages, game::common::interfaces::IResource)
public:
    std::vector<std::string> queued;
    bool addRes(const rt::String&, const rt::String& url, const rt::String&, const rt::String&, const rt::String&) override {
        queued.push_back(url.toUtf8());
        return false;
    }
    // The callback is dropped, so nothing that waits for the end of a load goes on.
    bool load(std::function<void()>, bool) override { return true; }
    bool hasRes(const rt::String&) override { return false; }
    rt::Value getJson(const rt::String&, bool) override { return rt::null; }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
};
RT_DEFINE_CLASS(SeaImages, "tests.regions.SeaImages") {}

// A chart whose methods do nothing or return null or false, except that initZoomBtn keeps the
// regions it was called with, in order.
class Chart : public game::module::Module, public game::module::navigate::INavigate {
    RT_CLASS(Chart, game::module::Module)
public:
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    void setBossDisappear() override {}
    void appZoomInHandler() override {}
    void appZoomOutHandler() override {}
    rt::Ref<rt::DisplayObject> textLink() const override { return nullptr; }
    bool showDiscover() const override { return false; }
    rt::Ref<rt::Point> getAutoExchangePoint() const override { return nullptr; }
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    void initZoomBtn(std::uint32_t region) override { zoomButtons.push_back(region); }
    std::vector<std::uint32_t> zoomButtons;
};
// RT_CLASS names the Module base alone, so the interface is registered with the runtime class
// here.
RT_DEFINE_CLASS(Chart, "tests.regions.Chart") { c.implements<game::module::navigate::INavigate>(); }

// Puts the region switch on the stage with a chart, a resource store and a listener around it, so
// that each effect of initHandler can be read: labels on the scene, regions in the chart, pictures
// in the store and requests in the list.
class NavigateBtnSceneTest : public FeatureFixture {
protected:
    // The layouts, texts, store, chart and listener come first and the scene last, so that it
    // finds them from its first moment on.
    void SetUp() override {
        FeatureFixture::SetUp();
        // The two buttons have two frames because the hover test reads the frame number.
        defineSymbols(R"([{"name": "test.Up", "kind": "MovieClip", "frames": 2, "bounds": [0, 0, 24, 16]},
                          {"name": "test.Down", "kind": "MovieClip", "frames": 2, "bounds": [0, 0, 24, 16]},
                          {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]}])");
        // The layout gives an x but no y for the buttons and labels. The heights seen in the
        // placement test are therefore worked out by the scene.
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><btnScene>
            <displayObject view="test.Up" name="upBtn" property='{"x": 628}'/>
            <displayObject view="test.Down" name="downBtn" property='{"x": 628}'/>
            <text style="gameTextField" name="upText" property='{"x": 560, "width": 160, "height": 20}'/>
            <text style="gameTextField" name="downText" property='{"x": 560, "width": 160, "height": 20}'/>
            </btnScene></Navigate>)");
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor><worldMap view="test.WorldMap"/></MainHarbor>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200140", "North"}, {"200141", "Africa"}, {"200142", "Back"}})
            setText(id, text);
        images = rt::make<SeaImages>();
        CommonNew::res() = images;
        CommonNew::gameStageHeight() = 700;
        chart = rt::make<Chart>();
        ui->navigate = chart;
        auto& main = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        // Notes the region of each request. An event of another type, or one without the scope
        // flag, is noted as -1, a value no case expects, so it fails the comparison instead of
        // going unseen.
        channels.add(main, game::events::discover::NavigateGetHarborsEvent::EVENT_ID, this, u"asked", [this](rt::Event& e) {
            const auto* ask = dynamic_cast<game::events::discover::NavigateGetHarborsEvent*>(&e);
            asked.push_back(ask && ask->is_include_scope ? static_cast<int>(ask->region_id) : -1);
        });
        scene = rt::make<NavigateBtnScene>();
        stage()->addChild(scene);
    }
    void TearDown() override {
        // The handler captures the fixture, so it is disconnected before the rest is taken down.
        channels.clear();
        FeatureFixture::TearDown();
    }
    // "up:North down:Africa" with the hidden halves left out.
    std::string shown() const {
        // Strips the tags, so that a label is compared by its words and not by its style or link.
        const auto plain = [](const rt::String& html) { return std::regex_replace(html.toUtf8(), std::regex("<[^>]*>"), ""); };
        std::string out;
        if (scene->upBtn->visible()) out += "up:" + plain(scene->upText->text());
        if (scene->downBtn->visible()) out += std::string(out.empty() ? "" : " ") + "down:" + plain(scene->downText->text());
        return out;
    }

    rt::Ref<SeaImages> images;
    rt::Ref<Chart> chart;
    rt::Ref<NavigateBtnScene> scene;
    // The regions requested, in the order of the clicks; -1 marks a request that was not as
    // expected.
    std::vector<int> asked;
    rt::Connections channels;
};

// From region 1 the upper half leads to 9 and the lower to 10; from 9 the way back is down, from
// 10 it is up. The features decide what is shown, not what a click asks for: with nothing unlocked
// the text is empty, but the clicks still give 9 and 10. The way back needs no feature.
TEST_F(NavigateBtnSceneTest, EachRegionOffersItsWaysUnderTheRegionFeatures) {
    struct Case {
        const char* name;
        std::uint32_t region;
        std::vector<int> features;
        std::string shown;
        int up, down;  // the region each click asks for; 0: none
    };
    const std::vector<Case> cases = {
        {"the Mediterranean, nothing unlocked", 1, {}, "", 9, 10},
        {"the Mediterranean, the North Sea unlocked", 1, {FeatureName::REGION_NORTH}, "up:North", 9, 10},
        {"the Mediterranean, Africa unlocked", 1, {FeatureName::REGION_AFRICA}, "down:Africa", 9, 10},
        {"the Mediterranean, both", 1, {FeatureName::REGION_NORTH, FeatureName::REGION_AFRICA}, "up:North down:Africa", 9,
         10},
        {"the North Sea with Africa locked", 9, {}, "down:Back", 0, 1},
        {"Africa with the North Sea locked", 10, {}, "up:Back", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.features, {});
        NavigateBtnScene::region_id() = c.region;
        // Both buttons are made visible before each case, so a hidden half is the work of this
        // initHandler and no leftover of the previous case.
        scene->upBtn->setVisible(true);
        scene->downBtn->setVisible(true);
        scene->initHandler();
        EXPECT_EQ(shown(), c.shown);
        std::vector<int> expected;
        asked.clear();
        // The events go straight to the objects, which reaches hidden buttons too; a click through
        // the pointer would not suit the cases that show nothing.
        for (const auto* part : {&scene->upBtn, &scene->downBtn}) (*part)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        scene->upText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        scene->downText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        // The same order as the four clicks: both buttons, then both labels. Ways marked 0 drop
        // out, so region 9 with up 0 and down 1 expects 1, 1.
        for (int r : {c.up, c.down, c.up, c.down})
            if (r) expected.push_back(r);
        EXPECT_EQ(asked, expected) << "buttons and labels share the handlers";
        EXPECT_EQ(NavigateBtnScene::region_id(), c.region) << "nothing changes until the answer";
    }
    // One entry for each case: four times region 1, then 9 and 10. Nothing stands before them, so
    // making the scene does not set the zoom buttons by itself.
    EXPECT_EQ(chart->zoomButtons, (std::vector<std::uint32_t>{1, 1, 1, 1, 9, 10}));
}

// Region 0 stands for no region. The labels keep what region 1 gave them and the clicks ask for
// nothing, yet the chart and the map are still told.
TEST_F(NavigateBtnSceneTest, WithoutARegionNothingChangesButTheChartAndMapAreSetAgain) {
    NavigateBtnScene::region_id() = 1;
    scene->initHandler();
    const auto up = scene->upText->htmlText();
    // Puts the map on a region other than 0, so that going to 0 is a change for it.
    game::module::world::WorldManager::getInstance()->region_id = 5;
    // Forgets the requests made so far, so that the count below belongs to the second initHandler.
    images->queued.clear();
    NavigateBtnScene::region_id() = 0;
    scene->initHandler();
    EXPECT_EQ(scene->upText->htmlText(), up);
    EXPECT_EQ(chart->zoomButtons.back(), 0u);
    ASSERT_EQ(images->queued.size(), 1u) << "the map asks for the picture of region 0";
    asked.clear();
    scene->upBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    scene->downBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(asked.empty());
}

// The upper half is pushed down by the part of the stage above the view: a stage y of -30 turns 20
// into 50 and 78 into 108, while a positive 12 changes nothing. The lower half hangs on the height
// alone, at 80 and 95 less: 700 gives 620 and 605, 800 gives 720 and 705.
TEST_F(NavigateBtnSceneTest, ThePlacementFollowsTheStage) {
    struct Case {
        double stageY, height;
        double upBtn, upText, downBtn, downText;
    };
    for (const Case& c : std::vector<Case>{{0, 700, 20, 78, 620, 605}, {-30, 700, 50, 108, 620, 605}, {12, 800, 20, 78, 720, 705}}) {
        SCOPED_TRACE(c.stageY);
        CommonNew::gameStageY() = c.stageY;
        CommonNew::gameStageHeight() = c.height;
        // Both numbers are set before the event, as the scene reads them when it hears of the
        // resize.
        CommonNew::commonEventDispatcher()->dispatchEvent(rt::make<rt::Event>(CommonNew::GAME_STAGE_RESIZE));
        EXPECT_EQ(scene->upBtn->y(), c.upBtn);
        EXPECT_EQ(scene->upText->y(), c.upText);
        EXPECT_EQ(scene->downBtn->y(), c.downBtn);
        EXPECT_EQ(scene->downText->y(), c.downText);
    }
    EXPECT_EQ(scene->upBtn->x(), 628) << "x from the layout";
}

// Frames count from 1: the pointer moves the button to frame 2 and leaving it brings back frame 1.
TEST_F(NavigateBtnSceneTest, TheHoverLookAndTheListenersGoingWithTheSwitch) {
    scene->upBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_EQ(scene->upBtn->currentFrame(), 2);
    scene->upBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_EQ(scene->upBtn->currentFrame(), 1);
    const auto& dispatcher = CommonNew::commonEventDispatcher();
    // Without this check the one after the removal would also pass if the scene had never
    // listened.
    ASSERT_TRUE(dispatcher->hasEventListener(CommonNew::GAME_STAGE_RESIZE));
    stage()->removeChild(scene);
    // The stage and the fixture each hold the scene, so it goes with this second release. The last
    // event is then sent with nobody left to hear it, and must do no harm.
    scene = nullptr;
    EXPECT_FALSE(dispatcher->hasEventListener(CommonNew::GAME_STAGE_RESIZE));
    dispatcher->dispatchEvent(rt::make<rt::Event>(CommonNew::GAME_STAGE_RESIZE));
}

}  // namespace
