// Timelines: frame pulses, frame scripts on entry, labels, looping, named children per frame.
#include <gtest/gtest.h>

#include <vector>

#include "rt/Array.h"
#include "rt/FrameLabel.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

// Playback is driven by hand: pulses(n) moves the clock by n frames, and the scripts made by
// logging() write to one log shared by all clips of a test.
class MovieClipTest : public ManualClockFixture {
protected:
    // The loop runs 20 frames a second.
    void pulses(int n) { advance(50.0 * n); }

    static Timeline frames(int total, std::vector<TimelineLabel> labels = {}) {
        Timeline t;
        t.totalFrames = total;
        t.labels = std::move(labels);
        return t;
    }

    // A clip that logs the frame of every script run.
    Ref<MovieClip> logging(int total, std::initializer_list<int> scriptFrames) {
        auto clip = make<MovieClip>(frames(total));
        // The script holds a plain pointer. A Ref would make the clip own itself through its own
        // script and never be released.
        MovieClip* c = clip.get();
        // addFrameScript() counts frames from 0 but currentFrame() from 1, hence f - 1: frame 25
        // is index 24.
        for (int f : scriptFrames) clip->addFrameScript(f - 1, [this, c] { log.push_back(c->currentFrame()); });
        return clip;
    }

    std::vector<int> log;
};

TEST_F(MovieClipTest, ScriptsOnFramesOneAndTwentyFiveRunByPlaying) {
    auto clip = logging(30, {1, 25});
    EXPECT_TRUE(clip->hasFrameScript(0));
    EXPECT_TRUE(clip->hasFrameScript(24));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(log.empty());  // frame 1's script waits for the first pulse

    pulses(1);
    // The first pulse is spent on frame 1: it runs the script and does not move the clip.
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_EQ(clip->currentFrame(), 1);
    // 1 + 23 = 24 pulses so far, and since the first did not move the clip, the pulse count equals
    // the frame number.
    pulses(23);
    EXPECT_EQ(clip->currentFrame(), 24);
    EXPECT_EQ(log.size(), 1u);
    pulses(1);
    EXPECT_EQ(clip->currentFrame(), 25);
    EXPECT_EQ(log, (std::vector<int>{1, 25}));
    // This is the 30th pulse and so the last frame; the 31st wraps round.
    pulses(5);
    EXPECT_EQ(clip->currentFrame(), 30);
    pulses(1);  // loops to frame 1 and runs its script again
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(log, (std::vector<int>{1, 25, 1}));
}

TEST_F(MovieClipTest, ScriptsRunByGotoButNotAgainOnTheShownFrame) {
    auto clip = logging(30, {1, 25});
    clip->gotoAndStop(25);
    EXPECT_EQ(log, (std::vector<int>{25}));  // before gotoAndStop returns; frame 1's never ran
    clip->gotoAndStop(25);
    // Going to the frame already shown does not enter it again, whether the clip is to stop or to
    // play.
    clip->gotoAndPlay(25);
    EXPECT_EQ(log.size(), 1u);
    // gotoAndPlay() has set the clip playing, so it is halted before the pulses below check that
    // standing on a frame does not repeat its script.
    clip->stop();
    pulses(3);
    EXPECT_EQ(log.size(), 1u);
    // Leaving frame 25 and coming back is a new entry, so its script runs once more.
    clip->gotoAndStop(1);
    clip->gotoAndStop(25);
    EXPECT_EQ(log, (std::vector<int>{25, 1, 25}));

    // A new clip's pending frame 1 runs once on a goto to frame 1, not again on the pulse.
    auto fresh = logging(10, {1});
    fresh->gotoAndStop(1);
    pulses(2);
    EXPECT_EQ(log, (std::vector<int>{25, 1, 25, 1}));
}

TEST_F(MovieClipTest, StopAndGotoInsideScriptsAreHonoured) {
    auto clip = make<MovieClip>(frames(20));
    MovieClip* c = clip.get();
    clip->addFrameScript(9, [this, c] {
        log.push_back(10);
        c->stop();
    });
    // Frame 10 is reached on the tenth pulse and the other twenty must leave the clip there. A
    // second pass would put another 10 in the log compared below.
    pulses(30);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->isScheduled());  // a stopped clip costs no pulse

    // A goto in a script runs the new frame's script after the current one returns.
    clip->addFrameScript(4, [this, c] {
        log.push_back(5);
        // The log order shows the delay: -5 is written before 8, although the goto comes first.
        c->gotoAndStop(8);
        log.push_back(-5);
    }, 7, [this] { log.push_back(8); });
    // The call above added two index and script pairs, for frames 5 and 8. The clip sets off
    // playing, but the gotoAndStop() inside frame 5's script comes later and decides that it ends
    // up stopped.
    clip->gotoAndPlay(5);
    EXPECT_EQ(log, (std::vector<int>{10, 5, -5, 8}));
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_FALSE(clip->isPlaying());

    // A null script removes it; an empty script and none behave alike.
    clip->addFrameScript(7, nullptr);
    // With this script left in place, frame 5 would send the clip to 8 again and the count below
    // would be off.
    clip->addFrameScript(4, nullptr);
    EXPECT_FALSE(clip->hasFrameScript(7));
    clip->addFrameScript(2, [] {});
    clip->gotoAndPlay(1);
    // The goto has already entered frame 1, so no pulse is spent on it and all five move the clip:
    // 1 + 5 = 6.
    pulses(5);
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(MovieClipTest, GotoChainsBetweenScriptsCannotHang) {
    auto clip = make<MovieClip>(frames(3));
    MovieClip* c = clip.get();
    int runs = 0;
    // Frames 1 and 2 send the clip to each other without end, so only the limit on chained scripts
    // lets the goto return.
    clip->addFrameScript(0, [&runs, c] { ++runs; c->gotoAndStop(2); },
                         1, [&runs, c] { ++runs; c->gotoAndStop(1); });
    clip->gotoAndStop(2);
    EXPECT_EQ(runs, MovieClip::kMaxScriptChain);
    pulses(1);  // the rest goes on, bounded, in later pulses
    // The jump left over from the goto is taken up by the pulse with a new allowance, which gives
    // exactly twice the limit.
    EXPECT_EQ(runs, 2 * MovieClip::kMaxScriptChain);
    // Without frame 1's script the chain has an end. The clip was stopped by its gotos, so once
    // the leftover jump is done it has no reason to stay scheduled.
    clip->addFrameScript(0, nullptr);
    pulses(2);
    EXPECT_FALSE(clip->isScheduled());
}

TEST_F(MovieClipTest, LoopsWhilePlaying) {
    auto clip = make<MovieClip>(frames(3));
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        pulses(1);
        seen.push_back(clip->currentFrame());
    }
    // The first pulse shows frame 1 without moving, so seven pulses give two full rounds and the
    // start of a third.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));

    clip->stop();
    // The last pulse left the clip on frame 1, so this step leads to 2.
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->nextFrame();
    clip->nextFrame();  // stays on the last frame
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->prevFrame();
    clip->prevFrame();
    // From frame 3 the steps give 2, 1 and 1 again: stepping stops at the first frame and does not
    // wrap as playing does.
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());

    // A one-frame clip never re-enters its frame.
    auto single = logging(1, {1});
    pulses(4);
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST_F(MovieClipTest, LabelsAndFrameArguments) {
    // Two labels share frame 20, so either name must lead there.
    auto clip = make<MovieClip>(frames(30, {{u"startup", 1}, {u"loop", 10}, {u"out", 20}, {u"hit", 20}}));
    clip->gotoAndStop(Value(u"loop"));
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(clip->currentLabel(), String(u"loop"));
    EXPECT_EQ(clip->currentFrameLabel(), String(u"loop"));
    clip->gotoAndStop(15);
    // currentLabel() gives the latest label at or before the frame, here the one on frame 10,
    // while currentFrameLabel() is null unless the frame itself has one.
    EXPECT_EQ(clip->currentLabel(), String(u"loop"));
    EXPECT_TRUE(clip->currentFrameLabel().isNull());
    clip->gotoAndPlay(Value(u"out"));
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabel(), String(u"out"));
    clip->gotoAndStop(Value(u"hit"));
    EXPECT_EQ(clip->currentFrame(), 20);

    auto labels = clip->currentLabels();
    // The list holds each label, also the two on the same frame.
    ASSERT_EQ(labels->length(), 4u);
    auto second = labels->get(1).as<FrameLabel>();
    EXPECT_EQ(second->name(), String(u"loop"));
    EXPECT_EQ(second->frame(), 10);
    EXPECT_EQ(clip->currentScene()->name(), String(u"Scene 1"));
    EXPECT_EQ(clip->currentScene()->numFrames(), 30);

    struct Case {
        Value frame;
        int expected;
    };
    // Numbers are held within 1 to 30 and fractions are cut off, so 99 gives 30 and 7.9 gives 7. A
    // text that is a number counts as a frame, not a label, and an undefined value leads to frame
    // 1.
    const Case cases[] = {
        {Value(0), 1}, {Value(-4), 1}, {Value(99), 30}, {Value(7.9), 7}, {Value(u"5"), 5},
        {Value(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.frame));
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentFrame(), c.expected);
    }

    // A plain try block is used because the message and the error number are checked, not just the
    // type.
    try {
        clip->gotoAndStop(Value(u"nope"));
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.message(), String(u"Error #2109: Frame label nope not found in scene Scene 1."));
        EXPECT_EQ(e.errorID(), 2109);
    }
    EXPECT_THROW(clip->gotoAndPlay(Value(u"Loop")), ArgumentError);  // labels are case-sensitive
    // The scene name must match even though frame 1 exists; the only scene is "Scene 1".
    EXPECT_THROW(clip->gotoAndStop(Value(1), u"Scene 2"), ArgumentError);
    clip->gotoAndStop(Value(3), u"Scene 1");
    EXPECT_EQ(clip->currentFrame(), 3);

    auto unlabelled = make<MovieClip>(frames(5));
    EXPECT_TRUE(unlabelled->currentLabel().isNull());
}

TEST_F(MovieClipTest, AdvancesOnOrOffTheStageAndOneShotEndsRemoveOnlyOnStage) {
    // "One-shot end": on the stage, leave the parent; in both cases stop.
    auto oneShot = [](MovieClip* c) {
        return [c] {
            // The clip takes itself off its parent while its own script is running. The test's Ref
            // keeps it alive, so the stop() that follows still has an object to work on.
            if (c->stagePtr()) c->parentPtr()->removeChild(c);
            c->stop();
        };
    };
    auto stage = Stage::getInstance();
    auto onStage = make<MovieClip>(frames(5));
    onStage->addFrameScript(4, oneShot(onStage.get()));
    stage->addChild(onStage);

    auto holder = make<Sprite>();  // never on the stage
    auto offStage = make<MovieClip>(frames(5));
    offStage->addFrameScript(4, oneShot(offStage.get()));
    holder->addChild(offStage);

    auto loose = make<MovieClip>(frames(8));  // no parent at all

    // The first pulse stays on frame 1, so five pulses bring all three clips to frame 5, where the
    // two scripts run.
    pulses(5);
    EXPECT_EQ(onStage->currentFrame(), 5);
    EXPECT_EQ(onStage->parentPtr(), nullptr);
    EXPECT_FALSE(onStage->isPlaying());
    EXPECT_EQ(offStage->currentFrame(), 5);
    // Off the stage the script only stops the clip, so it keeps its parent.
    EXPECT_EQ(offStage->parentPtr(), holder.get());
    EXPECT_FALSE(offStage->isPlaying());
    // This clip has neither parent nor script; playing needs no place in a display list.
    EXPECT_EQ(loose->currentFrame(), 5);
}

TEST_F(MovieClipTest, TimelineStepsBetweenEnterAndExitFrame) {
    auto clip = make<MovieClip>(frames(10));
    // This uses up the pulse that only enters frame 1, so each later one makes a step.
    pulses(1);
    std::vector<int> atEnter, atExit;
    clip->addEventListener(Event::ENTER_FRAME, [&](Event&) { atEnter.push_back(clip->currentFrame()); });
    clip->addEventListener(Event::EXIT_FRAME, [&](Event&) { atExit.push_back(clip->currentFrame()); });
    pulses(2);
    // Enter frame still sees the old frame and exit frame the new one: 1 then 2 in the first
    // pulse, 2 then 3 in the second.
    EXPECT_EQ(atEnter, (std::vector<int>{1, 2}));
    EXPECT_EQ(atExit, (std::vector<int>{2, 3}));
}

TEST_F(MovieClipTest, DroppedClipsLeaveThePulse) {
    auto keep = make<MovieClip>(frames(4));
    {
        auto a = make<MovieClip>(frames(4));
        auto b = make<MovieClip>(frames(4));
        // Both clips are playing when the block ends and releases them, so later pulses must not
        // reach them.
        pulses(1);
    }
    // A script that drops the last reference to another playing clip.
    Ref<MovieClip> victim = make<MovieClip>(frames(4));
    // The script captures the variable by reference and clears the last Ref, so the other clip
    // goes away in the middle of a pulse.
    keep->addFrameScript(1, [&victim] { victim = nullptr; });
    pulses(3);
    EXPECT_FALSE(victim);
    // One pulse in the block and three here make four, so the clip has played on undisturbed.
    EXPECT_EQ(keep->currentFrame(), 4);
    EXPECT_TRUE(loopErrors().empty());
}

// ---- named children per frame ----------------------------------------------------------

TEST_F(MovieClipTest, NamedChildrenArePlacedPerFrame) {
    Timeline t = frames(4);
    int madeIcons = 0;
    // Each entry has a name, a function that makes the child, and its first and last frame. A last
    // frame of 0 means it stays to the end, as bg does. The order of the list is the stacking
    // order.
    t.children = {
        {u"bg", [] { return Ref<DisplayObject>(make<Shape>()); }, 1, 0},
        {u"icon", [&madeIcons] { ++madeIcons; return Ref<DisplayObject>(make<MovieClip>()); }, 2, 2},
        {u"", [] { return Ref<DisplayObject>(make<Shape>()); }, 2, 3},
        {u"txt", [] { return Ref<DisplayObject>(make<TextField>()); }, 2, 3},
    };
    auto clip = make<MovieClip>(std::move(t));
    clip->stop();
    // The children of frame 1 are placed on construction, before any pulse.
    ASSERT_EQ(clip->numChildren(), 1);
    auto bg = clip->getChildByName(u"bg");
    ASSERT_TRUE(bg);
    // A child that has not been placed yet reads as undefined, unlike one that has left the
    // timeline, which reads as null further down.
    EXPECT_TRUE(getProperty(*clip, u"icon").isUndefined());

    // The frame's children are there when its script runs.
    bool sawIcon = false;
    MovieClip* c = clip.get();
    clip->addFrameScript(1, [&sawIcon, c] { sawIcon = c->getChildByName(u"icon") != nullptr; });
    clip->gotoAndStop(2);
    EXPECT_TRUE(sawIcon);
    ASSERT_EQ(clip->numChildren(), 4);
    EXPECT_EQ(clip->getChildAt(0), bg);  // present on both frames: the same object
    EXPECT_EQ(clip->getChildAt(1)->name(), String(u"icon"));
    EXPECT_EQ(clip->getChildAt(3)->name(), String(u"txt"));
    EXPECT_TRUE(getProperty(*clip, u"icon").is<MovieClip>());
    auto txt = clip->getChildByName(u"txt");

    clip->gotoAndStop(3);
    // The icon spans frame 2 only; bg, the unnamed shape and the text field remain.
    EXPECT_EQ(clip->numChildren(), 3);
    EXPECT_FALSE(clip->getChildByName(u"icon"));
    EXPECT_TRUE(getProperty(*clip, u"icon").isNull());  // off the timeline: null
    EXPECT_EQ(clip->getChildByName(u"txt"), txt);

    // Code added a child on top; re-entering frame 2 makes a new icon below it.
    auto extra = make<Shape>();
    clip->addChild(extra);
    clip->gotoAndStop(2);
    // The icon was dropped on leaving frame 2, so entering it again calls the function a second
    // time. A child whose span covers both frames is kept instead.
    EXPECT_EQ(madeIcons, 2);
    // The icon returns to its place in the timeline's order, above bg and below the unnamed shape,
    // and the added shape stays on top.
    EXPECT_EQ(clip->getChildIndex(clip->getChildByName(u"icon")), 1);
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), Ref<DisplayObject>(extra));

    clip->gotoAndStop(4);
    EXPECT_EQ(clip->numChildren(), 2);  // bg and the code's child
    EXPECT_FALSE(clip->getChildByName(u"txt"));
}

TEST_F(MovieClipTest, ByNameAndDynamicMembers) {
    auto made = ClassRegistry::create(u"flash.display.MovieClip");
    ASSERT_TRUE(made.get() && is<MovieClip>(made));
    auto clip = make<MovieClip>(frames(12, {{u"a", 3}}));
    clip->gotoAndStop(3);
    EXPECT_EQ(toNumber(getProperty(*clip, u"currentFrame")), 3);
    EXPECT_EQ(toNumber(getProperty(*clip, u"totalFrames")), 12);
    EXPECT_EQ(toString(getProperty(*clip, u"currentLabel")), String(u"a"));
    // No member has this name, so the value is stored on the clip as a dynamic property.
    setProperty(*clip, u"sevice", Value(u"kept"));
    EXPECT_EQ(toString(getProperty(*clip, u"sevice")), String(u"kept"));
    // A built-in member without a setter throws and is not shadowed by a dynamic one.
    EXPECT_THROW(setProperty(*clip, u"currentFrame", Value(2)), ReferenceError);
}

}  // namespace
