// The NPC figure: one download per address for the run, the pause and the runs of a clip with a
// seeded random source, one figure shared by two containers, a still picture without a timer,
// a failed download and its retry, two addresses asked in turn, and a figure gone with its
// timer and run pending.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/CommonNew.h"
#include "game/module/NpcContainer.h"
#include "rt/Bitmap.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "support/ContentServer.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

using game::module::NpcContainer;

namespace {

// Runs the figures against a local content server whose hit counts tell a real download from a
// figure that was already stored.
class NpcContainerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const auto root = tempRoot() / "content";
        // Writes a catalogue with one 12-frame clip, so figure("a") puts the symbol npc.a at
        // portraits/a.swf.
        auto figure = [&root](const std::string& name) {
            testsupport::writeFileBytes(
                root / ("assets/img/portraits/" + name + ".swf"),
                catalogue(R"([{"name": "npc.)" + name + R"(", "kind": "MovieClip", "frames": 12, "bounds": [0, 0, 300, 420]}])",
                          "npc_" + name, "npc." + name));
        };
        figure("a");
        figure("b");
        std::string rows;
        // A PNG row begins with a filter byte, here 0 for none, followed by its pixels: 2 pixels
        // of 4 bytes make 8, so each row is 9 bytes long.
        for (int r = 0; r < 2; ++r) rows += std::string(1, '\0') + std::string(8, '\x7f');
        testsupport::writeFileBytes(root / "assets/img/portraits/outside/c.png", testsupport::encodePng(2, 2, rows));
        server = std::make_unique<testsupport::ContentServer>(root);
        // The addresses from url() are relative, and this base sends them to the test server.
        game::common::CommonNew::resServer() = rt::String::fromUtf8(server->baseUrl());
    }
    void TearDown() override {
        // The server goes before the base fixture is torn down, since it serves files from that
        // fixture's temporary directory.
        server.reset();
        UiFixture::TearDown();
    }
    static rt::String url(const char* name) { return rt::String::fromUtf8(std::string("assets/img/portraits/") + name); }
    int hits(const char* name) const { return server->hits(std::string("assets/img/portraits/") + name); }
    // The figure once its downloads have ended.
    rt::Ref<NpcContainer> loaded(const char* name, rt::Ref<NpcContainer> npc = nullptr) {
        // Passing a container in lets a test retry on the same figure. The wait ends when no
        // download is left, whether it succeeded or failed, so target() may still be null
        // afterwards.
        if (!npc) npc = rt::make<NpcContainer>();
        stage()->addChild(npc);
        npc->loadElement(url(name));
        EXPECT_TRUE(runUntil([&] { return npc->loading() == 0; }));
        return npc;
    }
    static std::string symbolOf(const rt::Ref<rt::DisplayObject>& d) {
        return d ? rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(d))).toUtf8() : "none";
    }

    std::unique_ptr<testsupport::ContentServer> server;
};

}  // namespace

TEST_F(NpcContainerTest, ALoadedAddressShowsAtOnceAndTwoFiguresShareOneDisplayObject) {
    auto first = rt::make<NpcContainer>();
    // The size is fixed before anything has loaded and differs from the clip's 300 by 420.
    EXPECT_EQ(first->width(), 317);
    EXPECT_EQ(first->height(), 436);
    loaded("a.swf", first);
    ASSERT_TRUE(rt::is<rt::MovieClip>(first->target()));
    EXPECT_EQ(symbolOf(first->target()), "npc::a");
    EXPECT_EQ(rt::as<rt::MovieClip>(first->target())->currentFrame(), 1);
    EXPECT_EQ(first->target()->parent(), first);

    auto second = rt::make<NpcContainer>();
    stage()->addChild(second);
    // No time passes between this call and the check, so the figure has to come from the store. A
    // display object has one parent, so showing it here takes it away from the first container
    // until that one asks again.
    second->loadElement(url("a.swf"));
    EXPECT_EQ(second->target(), first->target()) << "at once, the same object";
    EXPECT_EQ(second->target()->parent(), second) << "taken out of the first figure";
    first->loadElement(url("a.swf"));
    EXPECT_EQ(first->target()->parent(), first);
    EXPECT_EQ(hits("a.swf"), 1);
}

TEST_F(NpcContainerTest, EachCycleRestsFiveToTenSecondsThenRunsOnceOrTwice) {
    std::set<int> runCounts;
    // Eight seeds with two cycles each give 16 draws, enough for both run counts to turn up in the
    // final check.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        com::norrik::utils::MyRandom::seed(seed);
        auto npc = loaded("a.swf");
        auto clip = rt::as<rt::MovieClip>(npc->target());
        ASSERT_TRUE(clip);
        for (int cycle = 0; cycle < 2; ++cycle) {
            // A non-zero timeOut() marks the rest; it is 0 while the clip runs and is set again
            // when the next rest begins. The two loops below measure the two phases by that.
            ASSERT_NE(npc->timeOut(), 0u);
            int waited = 0;
            // The limit lies above the longest rest of 10000 ms, so a clip that never starts fails
            // the check below instead of looping forever.
            while (!rt::tween::TweenMax::isTweening(clip) && waited < 11000) {
                advance(10);
                waited += 10;
            }
            EXPECT_GE(waited, 5000);
            EXPECT_LE(waited, 10000);
            int running = 0;
            while (npc->timeOut() == 0 && running < 3000) {
                advance(10);
                running += 10;
            }
            // Rounds to the nearest number of 500 ms runs, because the 10 ms steps blur the ends:
            // 490 gives 1 and 1010 gives 2.
            const int runs = (running + 250) / 500;
            EXPECT_TRUE(runs == 1 || runs == 2) << running << " ms";
            runCounts.insert(runs);
            EXPECT_EQ(clip->currentFrame(), 1) << "rests on its first frame again";
        }
        // The next seed gets the same stored clip, so it is put back to rest and taken off the
        // stage first.
        npc->stop();
        stage()->removeChild(npc);
    }
    EXPECT_EQ(runCounts, (std::set<int>{1, 2}));
}

TEST_F(NpcContainerTest, StopRewindsAndLeavesTheTimer) {
    com::norrik::utils::MyRandom::seed(3);
    auto npc = loaded("a.swf");
    auto clip = rt::as<rt::MovieClip>(npc->target());
    while (!rt::tween::TweenMax::isTweening(clip)) advance(10);
    // 200 ms is well inside a 500 ms run, so the clip has left its first frame and has not yet
    // finished.
    advance(200);
    EXPECT_GT(clip->currentFrame(), 1);
    npc->stop();
    EXPECT_EQ(clip->currentFrame(), 1);
    // A second stop must neither cancel nor replace the timer, so its id stays the same.
    const unsigned pending = npc->timeOut();
    npc->stop();
    EXPECT_EQ(npc->timeOut(), pending);
}

TEST_F(NpcContainerTest, APictureHasNoTimer) {
    auto npc = loaded("outside/c.png");
    ASSERT_TRUE(rt::is<rt::Bitmap>(npc->target()));
    EXPECT_EQ(npc->timeOut(), 0u);
    npc->stop();  // nothing to rewind
    // Twice the longest rest, time enough for a timer set by mistake to fire.
    advance(20000);
    EXPECT_EQ(npc->target()->parent(), npc);
}

TEST_F(NpcContainerTest, AFailedDownloadLeavesTheFigureEmptyAndARetryLoads) {
    // The server refuses one request and answers the next. The failure leaves no entry in
    // npcDict(), so the retry goes out again and the hit count becomes 2.
    server->failNext("assets/img/portraits/b.swf", 1, 404);
    auto npc = loaded("b.swf");
    EXPECT_FALSE(npc->target());
    EXPECT_EQ(npc->numChildren(), 0);
    EXPECT_EQ(NpcContainer::npcDict().count(url("b.swf")), 0u);
    loaded("b.swf", npc);
    EXPECT_EQ(symbolOf(npc->target()), "npc::b");
    EXPECT_EQ(hits("b.swf"), 2);
}

TEST_F(NpcContainerTest, TwoAddressesAskedInTurnEachShowTheirOwnFigure) {
    auto npc = rt::make<NpcContainer>();
    stage()->addChild(npc);
    npc->loadElement(url("a.swf"));
    // Asked before the first download could arrive. The late figure a must be stored without
    // replacing b, and the third request then shows it with no further hit.
    npc->loadElement(url("b.swf"));
    ASSERT_TRUE(runUntil([&] { return npc->loading() == 0; }));
    EXPECT_EQ(symbolOf(npc->target()), "npc::b") << "the address asked last";
    EXPECT_EQ(npc->numChildren(), 1);
    npc->loadElement(url("a.swf"));
    EXPECT_EQ(symbolOf(npc->target()), "npc::a") << "stored under the address it was asked for";
    EXPECT_EQ(npc->numChildren(), 1);
    EXPECT_EQ(hits("a.swf"), 1);
    EXPECT_EQ(hits("b.swf"), 1);
}

TEST_F(NpcContainerTest, AFigureGoneWithItsTimerItsRunOrItsDownloadPendingIsHarmless) {
    com::norrik::utils::MyRandom::seed(5);
    {
        auto npc = loaded("a.swf");
        stage()->removeChild(npc);
    }  // pause timer pending
    // Longer than the longest rest, so the pending timer falls due after its figure has gone.
    advance(20000);
    {
        auto npc = loaded("a.swf");
        auto clip = rt::as<rt::MovieClip>(npc->target());
        // At most 1100 steps of 10 ms, or 11000 ms, which covers the longest rest.
        for (int i = 0; i < 1100 && !rt::tween::TweenMax::isTweening(clip); ++i) advance(10);
        ASSERT_TRUE(rt::tween::TweenMax::isTweening(clip));
        stage()->removeChild(npc);
    }  // run tween pending
    // Two runs take about 1000 ms, so the tween's whole span passes without its container.
    advance(2000);
    {
        auto npc = rt::make<NpcContainer>();
        npc->loadElement(url("b.swf"));
    }  // download under way
    advance(100);  // nothing of the closed download arrives
}
