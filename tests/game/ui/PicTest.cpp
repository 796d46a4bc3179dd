// The picture frame: its children, the hover look and the shake and shine runs.
#include <gtest/gtest.h>

#include <vector>

#include "game/components/GameLoader.h"
#include "game/ui/Pic.h"
#include "game/utils/Initialization.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/Timer.h"
#include "support/UiFixture.h"

namespace {

using game::components::GameLoader;
using game::ui::Pic;

// The tests put a Pic on view3Layer and step the clock by 50 ms, which is one tick of its effect
// timer. Shine and shake share that timer and the tick count, and a run lasts ten ticks. run()
// samples the glow after each tick, so an effect reads as a row of booleans, and the end of a run
// is checked by the stopped timer, the missing glow and the loader's position.
class PicTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "skin.bg.Bg50X50_2", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])");
    }
    static rt::Ref<rt::DisplayObject> frameSkin() {
        return rt::as<rt::DisplayObject>(game::utils::Initialization::getInstance(u"skin.bg.Bg50X50_2"));
    }
    // An empty effect gives a plain picture without the hover look. The picture goes on the stage
    // so that pointer moves can reach it.
    rt::Ref<Pic> pic(const rt::String& effect = u"") {
        auto p = rt::make<Pic>(rt::make<GameLoader>(u"", 50, 50), frameSkin(), effect);
        ui->view3Layer->addChild(p);
        return p;
    }
    // The glow is a filter on the loader, so the picture's own filter list says nothing about it.
    static bool glows(const rt::Ref<Pic>& p) { return !p->loader()->filterList().empty(); }
    // The glow after each of n ticks.
    std::vector<bool> run(const rt::Ref<Pic>& p, int n) {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) {
            advance(50);
            out.push_back(glows(p));
        }
        return out;
    }
};

TEST_F(PicTest, TheFrameCoversTheLoaderAndWithoutOneTheLoaderShowsAlone) {
    auto framed = pic();
    ASSERT_EQ(framed->numChildren(), 2);
    // The frame comes second in the child order, so it is drawn over the loader.
    EXPECT_EQ(framed->getChildAt(0), framed->loader());
    EXPECT_EQ(framed->getChildAt(1), framed->frame());
    EXPECT_EQ(framed->getChildByName(u"loader"), framed->loader());
    EXPECT_EQ(framed->getChildByName(u"frame"), framed->frame());

    auto bare = rt::make<Pic>(rt::make<GameLoader>(u"", 50, 50));
    EXPECT_EQ(bare->numChildren(), 1);
    EXPECT_FALSE(bare->frame());
    // The bare picture was never put on the stage, yet a shine must run there without a frame. 500
    // ms cover all ten ticks.
    bare->shine();
    advance(500);
    EXPECT_EQ(bare->loader()->x(), Pic::REST_X);
}

TEST_F(PicTest, AnEquipGridBrightensWhileThePointerIsOverIt) {
    setStageSize(1000, 600);
    auto grid = pic(Pic::EQUIP_GRID);
    grid->setX(100);
    grid->setY(100);
    auto plain = pic();
    plain->setX(300);
    plain->setY(100);
    // The frame is 52 wide, so x 120 lies in the grid, which spans 100 to 152, and x 320 lies in
    // the plain picture, from 300 to 352. The second move therefore leaves the grid and tests the
    // picture without an effect at once.
    input().move(120, 120);
    EXPECT_EQ(grid->colorTransform().redOffset, 40);
    input().move(320, 120);
    EXPECT_EQ(grid->colorTransform().redOffset, 0);
    EXPECT_EQ(plain->colorTransform().redOffset, 0);
    EXPECT_TRUE(grid->filterList().empty());
}

TEST_F(PicTest, AShineGlowsOnOddTicksAndEndsWithoutTheGlow) {
    auto p = pic();
    p->shine();
    EXPECT_EQ(run(p, 10), (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
    EXPECT_FALSE(p->timer()->running());
    EXPECT_EQ(p->effectCount(), 10);
    // The count runs on: the next shine glows on ticks 11, 13, ... and ends off again.
    p->shine();
    // The count goes from 11 to 20, so the first tick is odd again and the last one even. The
    // pattern repeats only because a run has an even number of ticks.
    EXPECT_EQ(run(p, 10), (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
}

TEST_F(PicTest, AShakeMovesTheLoaderAndEndsAtItsRestPlace) {
    auto p = pic();
    p->loader()->setX(2);
    p->shake();
    advance(50);
    EXPECT_LE(p->loader()->x(), 2) << "tick 1 moves by minus a number in [0, 1)";
    EXPECT_GT(p->loader()->x(), 1);
    // These nine ticks complete the run of ten that the first 50 ms began.
    advance(450);
    EXPECT_EQ(p->loader()->x(), 2);
    EXPECT_EQ(p->loader()->y(), 0);
    EXPECT_FALSE(glows(p));
}

TEST_F(PicTest, SwitchingEffectsMidRunKeepsTheTickCount) {
    auto p = pic();
    p->shine();
    EXPECT_EQ(run(p, 3), (std::vector<bool>{true, false, true}));
    // Tick 3 is odd and leaves the glow on, so the shake takes over a lit loader and has to end
    // without it.
    p->shake();  // the running timer goes on: seven ticks left
    run(p, 7);
    EXPECT_EQ(p->effectCount(), 10);
    EXPECT_FALSE(p->timer()->running());
    EXPECT_FALSE(glows(p)) << "the glow of tick 3 does not outlive the run";
    EXPECT_EQ(p->loader()->x(), Pic::REST_X);
    EXPECT_EQ(p->loader()->y(), Pic::REST_Y);
}

TEST_F(PicTest, LeavingTheStageOrGoingMidRunEndsTheRun) {
    auto p = pic();
    p->shine();
    advance(50);
    ASSERT_TRUE(glows(p));
    ui->view3Layer->removeChild(p);
    EXPECT_FALSE(p->timer()->running());
    EXPECT_FALSE(glows(p));
    EXPECT_EQ(p->loader()->x(), Pic::REST_X);

    auto gone = pic();
    gone->shake();
    advance(50);
    ui->view3Layer->removeChild(gone);
    // A shake started after the removal runs again, and the test then lets go of the picture with
    // ticks still due. The last 500 ms would fire them on an object that is gone if the timer were
    // not released with it.
    gone->shake();  // running off the stage
    advance(50);
    gone.reset();
    advance(500);
}

}  // namespace
