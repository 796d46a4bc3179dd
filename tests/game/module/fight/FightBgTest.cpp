// The battlefield backdrop: two halves rendered once into the frame cache and shown at once
// later, the left half still and the right one playing, the top layer only for differing
// halves, the scene overlay from the loaded resources, and a backdrop dropped mid-rendering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/module/fight/FightBg.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/JsonResource.h"
#include "support/SymbolFixture.h"

namespace {

using game::common::CommonNew;
using game::common::Constants;
using game::module::fight::FightBg;
using game::utils::BitmapDataArrayCacheManager;
using rt::kit::GBitmapMovieClip;

// Builds backdrops from small symbols and a small layout, steps the loop, and reads which halves,
// layers and overlays they hold. A half is a clip in bgLayer that renders its symbol's frames into
// a cache shared by all backdrops, so what one backdrop has rendered changes how the next one
// starts. This resource records the overlay requests. Tests that expect fresh rendering need the
// cache to start without their names.
class OverlayResource : public testsupport::JsonResource {
    RT_CLASS(OverlayResource, testsupport::JsonResource)
public:
    std::vector<std::string> asked;
    // Keeps the name together with the delete flag, so a test can check both; naming the sprite
    // lets the overlay be recognised later in addLayer.
    rt::Ref<rt::DisplayObject> getSWF(const rt::String& name, bool isDelete) override {
        asked.push_back(name.toUtf8() + (isDelete ? "|delete" : "|keep"));
        auto s = rt::make<rt::Sprite>();
        s->setName(name);
        return s;
    }
};
RT_DEFINE_CLASS(OverlayResource, "test.OverlayResource") {}

class FightBgTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // The frame counts differ on purpose: three for Sea1 and one for Floor1 tell which
        // background a half shows.
        defineSymbols(R"([
          {"name": "fight.img.Grid", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]},
          {"name": "fight.img.Bg", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]},
          {"name": "game.Sea1", "kind": "MovieClip", "frames": 3, "bounds": [0, 0, 640, 800]},
          {"name": "game.Floor1", "kind": "MovieClip", "frames": 1, "bounds": [0, 0, 640, 800]}
        ])");
        Constants::UIC_FIGHT() = rt::XML::parseUtf8(
            R"(<Fight><fightGrid view="fight.img.Grid" property='{"x": 5, "y": 6}'/><fightBg view="fight.img.Bg"/></Fight>)");
        // Backgrounds are looked up here by short name, while their symbols and cache keys carry
        // the "game." prefix. The x belongs to the background, not to the side it is used on.
        Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            R"(<GameUI><bg><Sea1 property='{"x": 0}'/><Floor1 property='{"x": 640}'/></bg></GameUI>)");
        res = rt::make<OverlayResource>();
        CommonNew::res() = res;
    }
    // Forty frames are ample: the two backgrounds have four frames between them, and a step
    // renders at least one.
    void renderAll() {
        for (int i = 0; i < 40; ++i) advance(1000.0 / loop().frameRate());
    }
    // The half must exist, so callers check numChildren first.
    static rt::Ref<GBitmapMovieClip> half(const FightBg& bg, int i) {
        return rt::as<GBitmapMovieClip>(bg.bgLayer()->getChildAt(i));
    }
    static bool cached(const char16_t* name) {
        return BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache().count(name) != 0;
    }
    rt::Ref<OverlayResource> res;
};

TEST_F(FightBgTest, BuildsItsFourLayersInOrder) {
    auto bg = rt::make<FightBg>();
    std::vector<std::string> names;
    for (int i = 0; i < bg->numChildren(); ++i) {
        auto layer = rt::as<rt::DisplayObjectContainer>(bg->getChildAt(i));
        names.push_back(layer->name().toUtf8());
        EXPECT_FALSE(layer->mouseEnabled());
        EXPECT_FALSE(layer->mouseChildren());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bgLayer", "centerLayer", "addLayer", "topLayer"}));
    // The position comes from the fightGrid entry, so the centre layer is the grid's own view.
    EXPECT_EQ(bg->centerLayer()->x(), 5);
    EXPECT_EQ(bg->centerLayer()->y(), 6);
    EXPECT_FALSE(bg->mouseEnabled());
}

TEST_F(FightBgTest, HalvesFreshAndCached) {
    struct Case {
        const char16_t* left;
        const char16_t* right;
        bool top;
        int halvesAtOnce;       // before any rendering step
        int halvesRendered;     // once the renderings are done
    };
    // Sea1|Sea1 fresh; Sea1|Floor1 with Sea1 now cached but Floor1 fresh; the same pair cached.
    for (const auto& c : std::vector<Case>{{u"Sea1", u"Sea1", false, 1, 1},
                                           {u"Sea1", u"Floor1", true, 2, 2},
                                           {u"Sea1", u"Floor1", true, 2, 2},
                                           {u"Floor1", u"Sea1", true, 2, 2}}) {
        // Every pass has a new backdrop but inherits the cache, so the order of the cases matters.
        // The first caches Sea1, which lets the second show its left half complete and start the
        // right one at once: two halves. Run first, with nothing cached, that same pair would
        // begin with one.
        auto bg = rt::make<FightBg>();
        bg->setBg(c.left, c.right);
        EXPECT_EQ(bg->topLayer()->visible(), c.top);
        EXPECT_EQ(bg->bgLayer()->numChildren(), c.halvesAtOnce) << rt::String(c.left).toUtf8();
        renderAll();
        ASSERT_EQ(bg->bgLayer()->numChildren(), c.halvesRendered);
        EXPECT_TRUE(half(*bg, 0)->paused()) << "the left half is a still picture";
        EXPECT_EQ(half(*bg, 0)->currentFrame(), 1);
        if (c.halvesRendered == 2) {
            EXPECT_FALSE(half(*bg, 1)->paused()) << "the right half plays";
            // The last case puts Sea1 on the right, and it still stands at its own 0.
            EXPECT_EQ(half(*bg, 1)->x(), rt::String(c.right) == u"Floor1" ? 640 : 0);
        }
        EXPECT_EQ(bg->addLayer()->numChildren(), 0);
    }
    EXPECT_TRUE(cached(u"game.Sea1"));
    EXPECT_TRUE(cached(u"game.Floor1"));
    EXPECT_TRUE(res->asked.empty()) << "no overlay, no resource";
}

TEST_F(FightBgTest, AFreshPairShowsTheRightHalfOnlyAfterTheLeftFrames) {
    auto bg = rt::make<FightBg>();
    bg->setBg(u"Sea1", u"Floor1");
    ASSERT_EQ(bg->bgLayer()->numChildren(), 1);
    EXPECT_EQ(half(*bg, 0)->name(), u"game.Sea1");
    EXPECT_TRUE(half(*bg, 0)->rendering());
    // The limit of forty steps ends the loop if the right half never comes; the assertion after it
    // then fails.
    int steps = 0;
    while (bg->bgLayer()->numChildren() == 1 && steps++ < 40) advance(1000.0 / loop().frameRate());
    ASSERT_EQ(bg->bgLayer()->numChildren(), 2);
    // The right half starts after the left one's frames are stored, so the cache must hold them by
    // now.
    EXPECT_TRUE(cached(u"game.Sea1"));
    EXPECT_EQ(half(*bg, 0)->totalFrames(), 3);
    renderAll();
    EXPECT_EQ(half(*bg, 1)->totalFrames(), 1);
    EXPECT_NE(half(*bg, 1)->bitmapData(), nullptr) << "a single frame is shown";
    EXPECT_EQ(BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache().at(u"game.Floor1").size(), 1u);
}

TEST_F(FightBgTest, TheSceneOverlayAndClear) {
    auto bg = rt::make<FightBg>();
    bg->setBg(u"Sea1", u"Sea1", u"3");
    ASSERT_EQ(bg->addLayer()->numChildren(), 1);
    EXPECT_EQ(bg->addLayer()->getChildAt(0)->name(), u"fight_bg3");
    EXPECT_EQ(res->asked, (std::vector<std::string>{"fight_bg3|keep"})) << "the resource stays for later battles";
    // Without a third argument the overlay of the previous call is taken away.
    bg->setBg(u"Sea1", u"Sea1");
    EXPECT_EQ(bg->addLayer()->numChildren(), 0);
    bg->setBg(u"Sea1", u"Sea1", u"../x");
    EXPECT_EQ(bg->addLayer()->numChildren(), 0) << "not a plain name";
    // Still one request: the unusable name was turned down before the resource was asked.
    EXPECT_EQ(res->asked.size(), 1u);

    renderAll();
    bg->clear();
    EXPECT_EQ(bg->bgLayer()->numChildren(), 0);
    EXPECT_EQ(bg->numChildren(), 4) << "the grid and the top layer stay";
}

TEST_F(FightBgTest, ANameThatNamesNoBackgroundNeverHoldsUpTheOther) {
    // The second name is that of an existing symbol, but backgrounds are named without the prefix,
    // so it finds none either.
    for (const char16_t* left : {u"Nowhere", u"game.Sea1", u"../Sea1"}) {
        auto bg = rt::make<FightBg>();
        bg->setBg(left, u"Floor1");
        renderAll();
        ASSERT_EQ(bg->bgLayer()->numChildren(), 1) << rt::String(left).toUtf8();
        // One frame identifies the remaining half as Floor1, the right one, shown although no left
        // half finished before it.
        EXPECT_EQ(half(*bg, 0)->totalFrames(), 1);
    }
}

TEST_F(FightBgTest, DroppedWhileRenderingOrWithAHalfLeftToRender) {
    {
        auto bg = rt::make<FightBg>();
        bg->setBg(u"Sea1", u"Floor1");
        advance(1000.0 / loop().frameRate());
    }
    // These steps run with the backdrop gone. Had its waiting right half still been started,
    // Floor1 would now be in the cache.
    renderAll();
    EXPECT_FALSE(cached(u"game.Floor1"));
    {
        auto bg = rt::make<FightBg>();
        bg->setBg(u"Sea1", u"Floor1");
        // Equal names need a single half, so one child at the end shows that nothing of the
        // replaced pair was added later.
        bg->setBg(u"Floor1", u"Floor1");  // a new pair while the first still renders
        renderAll();
        EXPECT_EQ(bg->bgLayer()->numChildren(), 1);
        EXPECT_EQ(bg->leftName(), u"Floor1");
    }
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
