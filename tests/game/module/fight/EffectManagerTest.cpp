// The battle's effect clip pool: first returned, first reused; returning takes a clip off the
// stage; clear empties every list (the names stay known) and kills the free clips' tweens
// without completing them; the pool and the frame cache are keyed by name alone.
#include <gtest/gtest.h>

#include "game/display/GameBitmapdataMovieClip.h"
#include "game/display/GameMovieClip.h"
#include "game/module/fight/EffectManager.h"
#include "rt/BitmapData.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/tween/TweenMax.h"
#include "support/SymbolFixture.h"

namespace {

using game::module::fight::EffectManager;

// Takes effect clips by name, changes their state or parent, returns them and checks what the next
// take hands out. Two symbols serve all tests: a six-frame movie clip and a 400 by 200 sheet to be
// cut into frames. The manager is used through static calls, so its lists are shared state, and
// the exact free counts hold only if those lists start empty.
class EffectManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSymbols(R"([
          {"name": "fight.effect.Hit", "kind": "MovieClip", "frames": 6},
          {"name": "fight.effect.Ball", "kind": "BitmapData", "size": [400, 200]}
        ])");
    }
};

TEST_F(EffectManagerTest, FirstReturnedIsFirstReusedAndTakesComeBackRewound) {
    auto a = EffectManager::getEffect(u"fight.effect.Hit");
    auto b = EffectManager::getEffect(u"fight.effect.Hit");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "an empty list makes a new clip for every take";
    // Leaves the clip playing away from frame 1, so that the rewinding can be seen on the next
    // take.
    rt::as<rt::MovieClip>(b)->gotoAndPlay(4);
    // The clip made second goes back first; getting b before a therefore shows the order of
    // return, not of creation or last in, first out.
    EffectManager::revertEffect(u"fight.effect.Hit", b);
    EffectManager::revertEffect(u"fight.effect.Hit", a);
    EXPECT_EQ(EffectManager::freeCount(u"fight.effect.Hit"), 2u);

    auto again = EffectManager::getEffect(u"fight.effect.Hit");
    EXPECT_EQ(again, b);
    auto clip = rt::as<rt::MovieClip>(again);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_EQ(EffectManager::getEffect(u"fight.effect.Hit"), a);
    EXPECT_EQ(EffectManager::getEffect(u"fight.effect.None"), nullptr) << "a name that makes nothing";
}

TEST_F(EffectManagerTest, AReturnedClipLeavesTheStageAtOnce) {
    auto layer = rt::make<rt::Sprite>();
    auto hit = EffectManager::getEffect(u"fight.effect.Hit");
    layer->addChild(hit);
    EffectManager::revertEffect(u"fight.effect.Hit", hit);
    EXPECT_EQ(hit->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    // A null return adds no entry: the count stays at the one real clip.
    EffectManager::revertEffect(u"fight.effect.Hit", nullptr);
    EXPECT_EQ(EffectManager::freeCount(u"fight.effect.Hit"), 1u);
}

TEST_F(EffectManagerTest, ClearKillsWithoutCompletingAndLaterTakesAreNew) {
    auto layer = rt::make<rt::Sprite>();
    auto hit = EffectManager::getEffect(u"fight.effect.Hit");
    layer->addChild(hit);
    int completes = 0;
    rt::tween::TweenMax::to(hit, 1, {{u"x", 100}, {u"onComplete", [&] { ++completes; }}});
    EffectManager::revertEffect(u"fight.effect.Hit", hit);
    layer->addChild(hit);  // a user that put it back on the stage by mistake
    // A tenth of the one-second tween. The 2000 ms after clear would let a surviving tween finish,
    // and an x below 100 shows it was not jumped to its end either.
    advance(100);
    EffectManager::clear();
    advance(2000);
    EXPECT_EQ(completes, 0);
    EXPECT_LT(hit->x(), 100);
    EXPECT_EQ(hit->parent(), nullptr);
    EXPECT_TRUE(EffectManager::knows(u"fight.effect.Hit"));
    EXPECT_EQ(EffectManager::freeCount(u"fight.effect.Hit"), 0u);
    // The test still holds the old clip, so the new one cannot come to lie at the same address and
    // the comparison is sound.
    EXPECT_NE(EffectManager::getEffect(u"fight.effect.Hit"), hit);
}

TEST_F(EffectManagerTest, SheetClipsAreKeyedByNameAndPlayOnce) {
    // Cells of 200 by 200 cut the sheet into two frames. Cells of 100 by 100 would give eight, but
    // the second request finds the name cached and gets the same two.
    auto big = EffectManager::getGameBitmapdataMovieClip(u"fight.effect.Ball", 200, 200);
    auto small = EffectManager::getGameBitmapdataMovieClip(u"fight.effect.Ball", 100, 100);
    ASSERT_TRUE(big && small);
    EXPECT_NE(big, small);
    EXPECT_EQ(small->totalFrames(), 2) << "the frames first cut for the name";
    EXPECT_EQ(small->bitmapData()->width(), 200);
    EXPECT_EQ(small->loop(), 1);
    EXPECT_FALSE(small->paused());
    for (int i = 0; i < 6; ++i) advance(1000.0 / loop().frameRate());
    EXPECT_EQ(small->currentFrame(), 2) << "played once, resting on its last frame";

    EffectManager::revertEffect(u"fight.effect.Ball", small);
    auto again = EffectManager::getGameBitmapdataMovieClip(u"fight.effect.Ball", 100, 100);
    EXPECT_EQ(again, small);
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_EQ(EffectManager::getGameBitmapdataMovieClip(u"fight.effect.NoSheet", 10, 10), nullptr);

    auto sheet = EffectManager::getGameMovieClip(u"fight.effect.Ball", 100, 100);
    EXPECT_EQ(sheet->currentFrame(), 1);
    EXPECT_FALSE(sheet->mouseEnabled());
    // No symbol has this name, so the next take can succeed only from the pool, which is searched
    // before anything is built; the size of 5 by 5 plays no part.
    EffectManager::revertEffect(u"fight.effect.Ball2", sheet);
    EXPECT_EQ(EffectManager::getGameMovieClip(u"fight.effect.Ball2", 5, 5), sheet);
}

}  // namespace
