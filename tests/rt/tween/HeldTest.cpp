// The handle by which an object holds its own tween: its kill, its assignment and what goes
// with the holder.
#include "rt/tween/Held.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/Error.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/tween/TweenMax.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using namespace rt::tween;

namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

// A banner that slides its text out and then writes into the log through itself, as a view's
// tween callback does; it notes its own end in the same log.
class Banner {
public:
    explicit Banner(Log log) : _log(std::move(log)), _text(make<Sprite>()) {}
    ~Banner() { _log->push_back("gone"); }

    void slideOut(double seconds) {
        _slide.kill();
        _slide = TweenMax::to(_text, seconds, {{u"x", 100}, {u"ease", Linear::easeNone},
                                                {u"onComplete", Callback([this] { slid(); })}});
    }
    // A pause of the banner: a call later, through itself.
    void pause(double seconds) {
        _pause = TweenLite::delayedCall(seconds, Callback([this] { paused(); }));
    }

    const Ref<Sprite>& text() const { return _text; }
    const Held<>& slide() const { return _slide; }

private:
    void slid() { _log->push_back("slid at " + std::to_string(static_cast<int>(_text->x()))); }
    void paused() { _log->push_back("paused"); }

    Log _log;
    Ref<Sprite> _text;
    Held<> _slide;
    Held<TweenLite> _pause;
};

class HeldTest : public ManualClockFixture {
protected:
    Log log = std::make_shared<std::vector<std::string>>();
};

TEST_F(HeldTest, AHolderGoneMidTweenRunsNoCallbackAndLetsItsPartGo) {
    auto banner = std::make_unique<Banner>(log);
    std::weak_ptr<Object> text = banner->text().shared();
    banner->slideOut(1);
    banner->pause(1);
    advance(500);
    ASSERT_DOUBLE_EQ(banner->text()->x(), 50);

    banner.reset();
    ASSERT_TRUE(text.expired()) << "the slide no longer holds the text of a banner that is gone";
    advance(1000);
    EXPECT_EQ(*log, std::vector<std::string>{"gone"}) << "neither the slide's end nor the pause ran";
}

TEST_F(HeldTest, AHolderThatStaysSeesItsCallbacks) {
    Banner banner(log);
    banner.slideOut(1);
    banner.pause(0.5);
    advance(1100);
    EXPECT_EQ(*log, (std::vector<std::string>{"paused", "slid at 100"}));
}

TEST_F(HeldTest, KillStopsTheTweenAndKeepsItHeld) {
    Held<> empty;
    EXPECT_NO_THROW(empty.kill()) << "nothing to kill";
    EXPECT_NO_THROW(empty.resume()) << "nothing to resume";
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_THROW(empty->kill(), TypeError);

    Banner banner(log);
    banner.slideOut(1);
    advance(500);
    const Ref<TweenMax> slide = banner.slide().get();
    banner.slide().kill();
    advance(1000);
    EXPECT_DOUBLE_EQ(banner.text()->x(), 50) << "the text stops where it was";
    EXPECT_TRUE(log->empty()) << "a killed slide never ends";
    EXPECT_EQ(banner.slide().get(), slide) << "the killed slide is still the one held";
    EXPECT_TRUE(banner.slide()->killed());
}

TEST_F(HeldTest, ResumeGoesOnFromAPause) {
    Banner banner(log);
    banner.slideOut(1);
    advance(500);
    banner.slide()->pause();
    advance(1000);
    EXPECT_DOUBLE_EQ(banner.text()->x(), 50) << "a paused slide stays";
    banner.slide().resume();
    advance(600);
    EXPECT_FALSE(log->empty()) << "the resumed slide ends";
}

TEST_F(HeldTest, AssigningLetsTheTweenBeforeRunOnAndTheEndKillsOnlyTheLast) {
    const Ref<Sprite> first = make<Sprite>(), second = make<Sprite>();
    int firstEnds = 0, secondEnds = 0;
    {
        Held<> held;
        held = TweenMax::to(first, 1, {{u"x", 100}, {u"onComplete", Callback([&] { ++firstEnds; })}});
        held = TweenMax::to(second, 2, {{u"x", 100}, {u"onComplete", Callback([&] { ++secondEnds; })}});
        advance(1100);
        EXPECT_EQ(firstEnds, 1) << "the tween assigned over runs to its end";
        EXPECT_TRUE(TweenMax::isTweening(second));
    }
    advance(2000);
    EXPECT_EQ(secondEnds, 0) << "the tween held at the end is killed";
    EXPECT_FALSE(TweenMax::isTweening(second));

    // A TweenMax held as a TweenLite, then let go by null: the end kills nothing.
    const Ref<TweenMax> third = TweenMax::to(make<Sprite>(), 1, {{u"x", 100}});
    {
        Held<TweenLite> held;
        held = third;
        ASSERT_TRUE(held);
        held = nullptr;
        EXPECT_FALSE(held);
    }
    EXPECT_FALSE(third->killed());
}

// An object held only by its own endless tween (the kit holds a running tween's target) goes
// with the registry; one that outlives the registry's reset still kills its tween safely.
TEST_F(HeldTest, HoldersGoingWithTheRegistryOrAfterIt) {
    class Bobbing : public Sprite {
    public:
        void bob() { _bob = TweenMax::to(self<Bobbing>(), 1, {{u"y", 5}, {u"yoyo", true}, {u"repeat", -1}}); }
        Held<> _bob;
    };
    std::weak_ptr<Object> heldByKit;
    {
        auto b = make<Bobbing>();
        b->bob();
        heldByKit = b.shared();
    }
    auto outlives = make<Bobbing>();
    auto other = make<Sprite>();
    outlives->_bob = TweenMax::to(other, 1, {{u"x", 5}, {u"repeat", -1}});
    advance(100);
    ASSERT_FALSE(heldByKit.expired());

    Singletons::reset();
    EXPECT_TRUE(heldByKit.expired());
    EXPECT_NO_THROW(outlives.reset());
}

}  // namespace
