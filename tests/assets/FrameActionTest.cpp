// Frame scripts and methods of clip symbols on the manual clock, and their named children.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/Symbols.h"
#include "rt/Function.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/SymbolFixture.h"

namespace {

using assets::Symbols;

// Defines clip symbols in JSON and checks how their timelines run when the clock is pulsed by
// hand. SetUp registers the definitions, clip creates an instance by name, pulses moves time, and
// the tests read currentFrame, isPlaying, parents and masks. A script belongs to the frame number
// that is its key and runs when that frame is entered; children, span and methods give the placed
// instances, the frames on which they exist and the calls a symbol offers. The numbers in the
// tests come from this table, so the two have to change together.
const char* const kClips = R"([
  {"name": "hold.One", "kind": "MovieClip", "frames": 5, "scripts": {"1": "stop"}},
  {"name": "hold.Forty", "kind": "MovieClip", "frames": 60, "scripts": {"40": "stop"}},
  {"name": "peerageUpdate.NpcView", "kind": "MovieClip", "frames": 12, "scripts": {"1": "stop", "10": "stop"}},
  {"name": "hold.TwentyFive", "kind": "MovieClip", "frames": 30, "scripts": {"1": "empty", "25": "stop"}},
  {"name": "loop.Back", "kind": "MovieClip", "frames": 40, "scripts": {"35": {"gotoAndPlay": 14}}},
  {"name": "discover.RoundArea", "kind": "MovieClip", "frames": 90,
   "scripts": {"29": {"gotoAndPlay": 1}, "59": {"gotoAndPlay": 30}, "90": {"gotoAndPlay": 60}}},
  {"name": "MCLoading", "kind": "MovieClip", "frames": 26, "labels": {"loop": 10},
   "scripts": {"26": {"gotoAndPlay": "loop"}}},
  {"name": "plain.Loop", "kind": "MovieClip", "frames": 4},
  {"name": "empty.Loop", "kind": "MovieClip", "frames": 4, "scripts": {"1": "empty"}},
  {"name": "effect.Once", "kind": "MovieClip", "frames": 6, "scripts": {"6": "oneShotEnd"}},
  {"name": "effect.Guarded", "kind": "MovieClip", "frames": 6, "scripts": {"6": "guardedOneShotEnd"}},
  {"name": "_fla.MainTimeline", "kind": "MovieClip", "frames": 8, "scripts": {"1": {"mask": ["mask_mc", "text_mc"]}},
   "children": [{"name": "mask_mc", "type": "MovieClip"}, {"name": "text_mc", "type": "MovieClip"}]},
  {"name": "late.Mask", "kind": "MovieClip", "frames": 8, "scripts": {"1": {"mask": ["mask_mc", "text_mc"]}},
   "children": [{"name": "mask_mc", "type": "MovieClip", "span": [3, 8]}, {"name": "text_mc", "type": "MovieClip"}]},
  {"name": "B_0001_F_fla.Timeline_1", "kind": "MovieClip", "frames": 30, "scripts": {"25": "stop"}},
  {"name": "B_0001_F_fla.Timeline_7", "kind": "MovieClip", "frames": 60, "scripts": {"58": "stop"}},
  {"name": "B_0001_F_fla.MainTimeline", "kind": "MovieClip", "scripts": {"1": "stop"},
   "children": [{"name": "pengshe", "type": "B_0001_F_fla.Timeline_1"}, {"name": "shouji", "type": "B_0001_F_fla.Timeline_7"}],
   "methods": {"playMc": [{"child": "shouji", "gotoAndPlay": 1}, {"child": "pengshe", "gotoAndPlay": 1}]}},
  {"name": "story.FortMc1", "kind": "MovieClip", "frames": 60, "scripts": {"1": "stop", "21": "stop", "41": "stop"}},
  {"name": "story.Map", "kind": "MovieClip", "frames": 10,
   "children": [{"name": "fort1", "type": "story.FortMc1"},
                {"name": "fort2", "type": "MovieClip", "instanceOf": "story.FortMc1"},
                {"name": "chest", "type": "MovieClip", "span": [4, 10]},
                {"name": "txtLayer_1_Holder", "type": "MovieClip", "art": true,
                 "children": [{"name": "theText", "type": "TextField", "bounds": [0, 0, 200, 24]}]}]}
])";

class FrameActionTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSymbols(kClips);
    }
    static rt::Ref<rt::MovieClip> clip(const char16_t* name) { return Symbols::create<rt::MovieClip>(name); }
    // The frame shown after each of n pulses.
    std::vector<int> play(const rt::Ref<rt::MovieClip>& c, int n) {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            // One pulse per entry, so shown[i] is the frame after pulse i + 1. A frame whose
            // script jumps away in the same pulse does not appear; its target does.
            pulses(1);
            shown.push_back(c->currentFrame());
        }
        return shown;
    }
};

TEST_F(FrameActionTest, StopScriptsHoldTheirFrame) {
    // A clip rests on the first stop it meets: NpcView has stops on 1 and 10 and stays on 1, while
    // the empty script on frame 1 of hold.TwentyFive lets it run to 25.
    struct Case {
        const char16_t* name;
        int pulses, restsOn;
    } cases[] = {
        {u"hold.One", 10, 1},
        {u"hold.Forty", 100, 40},
        {u"peerageUpdate.NpcView", 20, 1},
        {u"hold.TwentyFive", 60, 25},
    };
    for (const Case& c : cases) {
        auto mc = clip(c.name);
        ASSERT_TRUE(mc);
        pulses(c.pulses);
        EXPECT_EQ(mc->currentFrame(), c.restsOn) << rt::String(c.name).toUtf8();
        EXPECT_FALSE(mc->isPlaying()) << rt::String(c.name).toUtf8();
    }
    auto one = clip(u"hold.One");
    pulses(3);
    one->gotoAndStop(2);
    pulses(3);
    EXPECT_EQ(one->currentFrame(), 2);

    auto npc = clip(u"peerageUpdate.NpcView");
    pulses(3);
    npc->play();
    pulses(20);
    EXPECT_EQ(npc->currentFrame(), 10) << "play rests on the second stop";

    auto forty = clip(u"hold.Forty");
    // The first pulse shows frame 1, so 39 pulses show frame 39. Pulse 40 enters frame 40 and its
    // stop takes effect within that pulse.
    pulses(39);
    EXPECT_EQ(forty->currentFrame(), 39);
    EXPECT_TRUE(forty->isPlaying());
    pulses(1);
    EXPECT_EQ(forty->currentFrame(), 40);
    EXPECT_FALSE(forty->isPlaying());
}

TEST_F(FrameActionTest, GotoScriptsMakeLoops) {
    auto back = clip(u"loop.Back");
    std::vector<int> shown = play(back, 40);
    EXPECT_EQ(shown[33], 34) << "a clip with scripts starts with its frame-1 pulse";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 36), 0) << "frame 35 jumps to 14";
    // Pulse 35 would enter frame 35, but its script lands on 14 at once; the next pulse goes on to
    // 15.
    EXPECT_EQ(shown[34], 14);
    EXPECT_EQ(shown[35], 15);

    auto round = clip(u"discover.RoundArea");
    shown = play(round, 100);
    // The table splits this clip into three loops: 29 returns to 1, 59 to 30 and 90 to 60. The
    // jumping frames are not shown, so the highest are 28, 58 and 89, and 100 pulses pass through
    // each loop more than once.
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 28) << "started at 1 it never shows 30";
    round->gotoAndPlay(30);
    shown = play(round, 100);
    EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), 30);
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 58);
    round->gotoAndPlay(60);
    shown = play(round, 100);
    EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), 60);
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 89);

    auto loading = clip(u"MCLoading");
    shown = play(loading, 60);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 26), 0) << "frame 26 goes to the label";
    // Index 25 is pulse 26, where frame 26 jumps to the label on frame 10; from there the clip
    // stays in 10 to 25.
    EXPECT_EQ(shown[25], 10);
    EXPECT_EQ(*std::min_element(shown.begin() + 25, shown.end()), 10);

    const std::vector<int> plain = play(clip(u"plain.Loop"), 9);
    EXPECT_EQ(play(clip(u"empty.Loop"), 9), plain) << "an empty script is as none";
}

TEST_F(FrameActionTest, OneShotEndsLeaveTheStageOnly) {
    auto stage = rt::Stage::getInstance();
    for (const char16_t* name : {u"effect.Once", u"effect.Guarded"}) {
        auto holder = rt::make<rt::Sprite>();
        stage->addChild(holder);
        auto onStage = clip(name);
        holder->addChild(onStage);
        auto offStage = clip(name);
        // This holder is never added to the stage, so the same script ends with the clip stopped
        // on 6 but still in its parent.
        auto parked = rt::make<rt::Sprite>();
        parked->addChild(offStage);
        pulses(10);
        EXPECT_FALSE(onStage->parent()) << rt::String(name).toUtf8();
        EXPECT_EQ(onStage->currentFrame(), 6);
        EXPECT_FALSE(onStage->isPlaying());
        EXPECT_EQ(offStage->parent(), parked) << rt::String(name).toUtf8();
        EXPECT_EQ(offStage->currentFrame(), 6);
        EXPECT_FALSE(offStage->isPlaying());

        // gotoAndStop runs the script of the frame it enters, but not again for the frame shown.
        auto driven = clip(name);
        holder->addChild(driven);
        driven->gotoAndStop(6);
        EXPECT_FALSE(driven->parent());
        // The first call entered frame 6 and its script removed the clip. Now frame 6 is already
        // current, so the second call runs nothing and the clip keeps its parent.
        holder->addChild(driven);
        driven->gotoAndStop(6);
        EXPECT_EQ(driven->parent(), holder);
    }
}

TEST_F(FrameActionTest, MaskingAndMethods) {
    auto root = clip(u"_fla.MainTimeline");
    pulses(1);
    auto mask = Symbols::child<rt::MovieClip>(root, u"mask_mc");
    auto text = Symbols::child<rt::MovieClip>(root, u"text_mc");
    ASSERT_TRUE(mask && text);
    EXPECT_TRUE(mask->cacheAsBitmap());
    EXPECT_TRUE(text->cacheAsBitmap());
    EXPECT_EQ(text->mask(), mask);
    pulses(2);
    EXPECT_EQ(root->currentFrame(), 3) << "the masking script does not stop the timeline";

    auto late = clip(u"late.Mask");
    // mask_mc exists on frames 3 to 8 only, while the script runs on frame 1. Twenty pulses of the
    // eight-frame clip enter frame 1 on pulses 1, 9 and 17, yet one log line is allowed.
    pulses(20);
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(late, u"text_mc")->mask()) << "the mask is not there on frame 1";
    EXPECT_EQ(logsContaining("late.Mask has no child mask_mc"), 1u) << "logged once for the symbol";

    auto movie = clip(u"B_0001_F_fla.MainTimeline");
    // The parent rests on 1 but its children run on their own: after 40 pulses pengshe has stopped
    // on 25, and shouji, which stops on 58, is still on its way.
    pulses(40);
    auto pengshe = Symbols::child<rt::MovieClip>(movie, u"pengshe");
    auto shouji = Symbols::child<rt::MovieClip>(movie, u"shouji");
    ASSERT_TRUE(pengshe && shouji);
    EXPECT_EQ(pengshe->currentFrame(), 25);
    EXPECT_EQ(shouji->currentFrame(), 40);
    Symbols::call(movie, u"playMc");
    EXPECT_EQ(pengshe->currentFrame(), 1);
    EXPECT_EQ(shouji->currentFrame(), 1);
    EXPECT_TRUE(pengshe->isPlaying());
    EXPECT_TRUE(shouji->isPlaying());
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_FALSE(movie->isPlaying());

    // The function is fetched first and the test's references to the instance are dropped, so the
    // call meets an owner that is gone and must not throw.
    rt::Value method = rt::getProperty(*movie, u"playMc");
    movie.reset();
    pengshe.reset();
    shouji.reset();
    EXPECT_NO_THROW(method.as<rt::Function>()->call()) << "a method holds its instance weakly";
}

TEST_F(FrameActionTest, ChildrenFollowTheirSpansAndSymbols) {
    auto map = clip(u"story.Map");
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(map, u"chest")) << "its span starts at frame 4";
    EXPECT_TRUE(rt::getProperty(*map, u"chest").isNull());
    auto text = Symbols::child<rt::TextField>(map, u"txtLayer_1_Holder.theText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->width(), 200);
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(map, u"nope"));
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(map, u"txtLayer_1_Holder.nope"));

    auto fort = Symbols::child<rt::MovieClip>(map, u"fort1");
    ASSERT_TRUE(fort);
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(fort)), rt::String(u"story::FortMc1"));
    EXPECT_EQ(rt::getQualifiedClassName(rt::getProperty(*map, u"fort2")), rt::String(u"story::FortMc1"))
        << "the art places the symbol under a runtime type";
    // Stopping the map holds its own timeline; fort keeps its own play state and can still run
    // from stop to stop: 1, 21, 41.
    map->stop();
    pulses(30);
    EXPECT_EQ(fort->currentFrame(), 1);
    fort->play();
    pulses(30);
    EXPECT_EQ(fort->currentFrame(), 21);
    fort->play();
    pulses(30);
    EXPECT_EQ(fort->currentFrame(), 41);
    // Frame 5 lies in the chest's span of 4 to 10, so the child is there now.
    map->gotoAndStop(5);
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(map, u"chest"));

    try {
        // Unlike child, which gives null for a missing name, requireChild throws, and the message
        // has to name both symbol and path.
        Symbols::requireChild<rt::MovieClip>(map, u"txtLayer_1_Holder.theLabel");
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_NE(e.message().toUtf8().find("story.Map"), std::string::npos) << e.message().toUtf8();
        EXPECT_NE(e.message().toUtf8().find("txtLayer_1_Holder.theLabel"), std::string::npos);
    }
}

}  // namespace
