// The tip base on the manual clock: the hover, pointer, pinned and placed shows, the fades and
// their waits, the placement beside the pointer, the option entries, the closes, the
// application build, and tips destroyed while they listen to the stage.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/tween/TweenLite.h"
#include "support/UiFixture.h"

using game::module::gameUI::ToolTipInfo;

namespace {

// A tip of a fixed size, as a subclass sizes its background.
class BoxTip : public ToolTipInfo {
    RT_CLASS(BoxTip, ToolTipInfo)
public:
    // The filled rectangle is what gives the tip its width and height, and the placement at the
    // stage edges is worked out from these.
    explicit BoxTip(double w = 300, double h = 100) {
        graphics()->beginFill(0x333333);
        graphics()->drawRect(0, 0, w, h);
        graphics()->endFill();
    }
    int closes = 0;
    // Counts the closes and then passes them on. The base class reaches this override too, so
    // closes made by a stage click are counted as well as direct calls.
    void removeEvent(const rt::Value& obj = rt::null) override {
        ++closes;
        ToolTipInfo::removeEvent(obj);
    }
};

}  // namespace

// The unnamed namespace is closed for this definition and opened again below it; BoxTip can still
// be named here without a qualifier.
RT_DEFINE_CLASS(BoxTip, "tooltipinfotest.BoxTip") {}

namespace {

// Gives the tests a stage of fixed size and fresh tips on it. The base's helpers are made public
// because the table rows reach them through a reference to this class, and a test body, being in a
// derived class, may not use protected members that way.
class ToolTipInfoTest : public UiFixture {
public:
    using UiFixture::advance;
    using UiFixture::input;
    using UiFixture::ui;

protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        // The expected positions below are worked out from this stage size of 1000 x 600.
        setStageSize(1000, 600);
    }
public:
    // A new tip on the view-3 layer, as the single-instance tips start.
    rt::Ref<BoxTip> newTip(double w = 300, double h = 100) {
        auto tip = rt::make<BoxTip>(w, h);
        ui->view3Layer->addChild(tip);
        return tip;
    }
    bool onTop(const rt::Ref<BoxTip>& tip) const { return tip->parent().get() == ui->topLayer.get(); }
    // A hover tip shown and its fade-in ended.
    void shown(const rt::Ref<BoxTip>& tip) {
        tip->init();
        // The 0.3 s wait passes first and the fade-in then gets a step of its own. The assertion
        // at the end leaves only this helper on failure, not the test that called it.
        advance(300);
        advance(350);
        ASSERT_EQ(tip->alpha(), 1);
    }
};

TEST_F(ToolTipInfoTest, TheShowsAndTheirWaits) {
    ASSERT_EQ(game::common::CommonNew::gameStageWidth(), 1000);
    struct Row {
        const char* name;
        std::function<void(ToolTipInfoTest&, const rt::Ref<BoxTip>&)> run;
    };
    const Row rows[] = {
        {"init twice while shown: no second fade-in, only the delay changes",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.shown(tip);
             // The argument is in seconds and the field in milliseconds. A restarted show would
             // have put the alpha back to 0, so the full alpha 100 ms later proves there was none.
             tip->init(0.5);
             EXPECT_EQ(tip->showTimeDelay, 500);
             t.advance(100);
             EXPECT_EQ(tip->alpha(), 1);
             EXPECT_TRUE(tip->visible());
             EXPECT_TRUE(t.onTop(tip));
         }},
        {"init while fading out: back at once, on its layer",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.shown(tip);
             tip->removeEvent();
             t.advance(350);  // 0.2 s wait, then into the fade
             ASSERT_GT(tip->alpha(), 0);
             ASSERT_LT(tip->alpha(), 1);
             tip->init();
             t.advance(0);
             t.advance(350);
             EXPECT_EQ(tip->alpha(), 1);
             EXPECT_TRUE(t.onTop(tip));
             // Long enough for the old fade-out to have ended and taken the tip off its layer, had
             // it still been running.
             t.advance(1000);
             EXPECT_TRUE(t.onTop(tip)) << "the fade-out's removal was stopped";
         }},
        {"removeEvent within the delay: never visible, off the top layer 0.2 s + the fade later",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             tip->init();
             EXPECT_TRUE(t.onTop(tip)) << "waits on the top layer";
             t.advance(200);
             tip->removeEvent();
             // Nine steps of 50 ms after a close at 200 ms. The show was due at 300 ms, so it
             // falls within these steps, and an alpha above 0 in one of them would mean the close
             // had not cancelled it.
             for (int i = 0; i < 9; ++i) {
                 t.advance(50);
                 EXPECT_EQ(tip->alpha(), 0) << i;
             }
             EXPECT_TRUE(t.onTop(tip)) << "450 ms after the close";
             t.advance(100);
             EXPECT_FALSE(tip->parent());
         }},
        {"a hover tip fades out 20 s after its fade-in and leaves its layer",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.shown(tip);
             // 650 ms have passed when shown() returns, so this ends at 20550 ms, shortly before
             // the display time that began with the end of the fade-in runs out.
             t.advance(19900);
             EXPECT_EQ(tip->alpha(), 1);
             t.advance(400);  // the fade-out
             EXPECT_EQ(tip->alpha(), 0);
             EXPECT_TRUE(t.onTop(tip));
             t.advance(600);  // hide: 0.2 s and a fade of nothing
             EXPECT_FALSE(tip->parent());
             EXPECT_FALSE(tip->isShow());
         }},
        {"beside the pointer, flush with the right edge only when it would pass it",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.input().move(700, 50);
             t.shown(tip);
             // The tip goes 15 right of and 10 below the pointer. Here 715 + 300 would pass the
             // edge at 1000, so x becomes 1000 - 300 = 700, while y is 50 + 10.
             EXPECT_EQ(tip->x(), 700);
             EXPECT_EQ(tip->y(), 60);
             t.input().move(600, 550);
             EXPECT_EQ(tip->x(), 615) << "it follows the pointer";
             // Across it fits, with 615 + 300 = 915. Downwards 560 + 100 would pass the stage's
             // 600.
             EXPECT_EQ(tip->y(), game::common::CommonNew::gameStageHeight() - 100) << "flush with the bottom";
         }},
        {"setOptionToPosition(120, 0) then initOption: beside the pointer; a preset serves one show",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.input().move(200, 100);
             // A preset with a zero in it counts as none, so the tip goes beside the pointer at
             // 200 + 15 and 100 + 10. With (120, 80) the point is used as given, and pX is back at
             // 0 afterwards.
             tip->setOptionToPosition(120, 0);
             tip->initOption();
             EXPECT_EQ(tip->x(), 215);
             EXPECT_EQ(tip->y(), 110);
             tip->setOptionToPosition(120, 80);
             tip->initOption();
             EXPECT_EQ(tip->x(), 120);
             EXPECT_EQ(tip->y(), 80);
             EXPECT_EQ(tip->pX, 0u);
             tip->initOption();
             EXPECT_EQ(tip->x(), 215) << "the preset served one show";
             t.advance(400);
             EXPECT_EQ(tip->alpha(), 1);
             // Well past the 20 s after which a hover tip would fade.
             t.advance(30000);
             EXPECT_EQ(tip->alpha(), 1) << "a pinned tip has no display time";
         }},
        {"a stage click closes a hover tip",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.shown(tip);
             t.input().click(900, 500);
             EXPECT_EQ(tip->closes, 1);
             EXPECT_FALSE(tip->isShow());
         }},
        {"a stage click leaves a pointer tip, which follows until closed",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.input().move(100, 100);
             tip->initMouseTip();
             t.advance(350);
             EXPECT_EQ(tip->alpha(), 1);
             EXPECT_TRUE(t.onTop(tip));
             t.input().click(300, 200);
             EXPECT_EQ(tip->closes, 0);
             // The click moves the pointer as well, and the tip follows it to 300 + 15.
             EXPECT_EQ(tip->x(), 315);
             t.advance(30000);
             EXPECT_EQ(tip->alpha(), 1);
             tip->removeEvent();
             t.input().move(400, 300);
             EXPECT_EQ(tip->x(), 315) << "no following after the close";
         }},
        {"hide on an unshown tip removes it at once",
         [](ToolTipInfoTest&, const rt::Ref<BoxTip>& tip) {
             // With nothing shown there is nothing to fade, so the 0.2 s wait is skipped and the
             // tip leaves its layer within the call.
             tip->hide();
             EXPECT_FALSE(tip->parent());
             EXPECT_FALSE(tip->visible());
             EXPECT_EQ(tip->alpha(), 0);
         }},
        {"the placed show: at the point, on no layer of its own",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             tip->initOptionToPosition(40, 30);
             t.advance(350);
             // Exactly the given point, without the 15 and 10 kept from a pointer. The tip also
             // stays where it was added and is not moved to the top layer.
             EXPECT_EQ(tip->x(), 40);
             EXPECT_EQ(tip->y(), 30);
             EXPECT_EQ(tip->alpha(), 1);
             EXPECT_EQ(tip->parent().get(), t.ui->view3Layer.get());
         }},
        {"the immediate close",
         [](ToolTipInfoTest& t, const rt::Ref<BoxTip>& tip) {
             t.shown(tip);
             tip->removeChatUserOptionEvent();
             EXPECT_EQ(tip->alpha(), 0);
             EXPECT_FALSE(tip->visible());
             // The tip vanishes within the call, but it leaves its layer only later, so its parent
             // is checked after the clock has moved.
             t.advance(600);
             EXPECT_FALSE(tip->parent());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.run(*this, newTip());
        // Tips end up on either layer depending on the row, so both are emptied and the pointer is
        // put back, which keeps one row from affecting the next.
        ui->topLayer->removeChildren();
        ui->view3Layer->removeChildren();
        input().move(0, 0);
    }
    // The wide tip of its row.
    auto wide = newTip(1200, 50);
    input().move(100, 100);
    shown(wide);
    // 115 + 1200 passes the right edge, so x is 1000 - 1200. The left edge is not held: a tip
    // wider than the stage runs off it.
    EXPECT_EQ(wide->x(), -200);
}

TEST_F(ToolTipInfoTest, AnOptionMenuLightsItsEntriesButNotItsBackground) {
    auto tip = newTip(200, 100);
    auto bg = rt::make<rt::Sprite>();
    // The name is what marks this child as the background; it is neither lit nor does a click on
    // it close the tip.
    bg->setName(ToolTipInfo::BG_NAME);
    bg->graphics()->beginFill(0);
    bg->graphics()->drawRect(0, 0, 200, 100);
    bg->graphics()->endFill();
    tip->addChild(bg);
    auto entry = rt::make<rt::Sprite>();
    entry->setName(u"entry");
    entry->graphics()->beginFill(0xFFFFFF);
    entry->graphics()->drawRect(0, 0, 100, 20);
    entry->graphics()->endFill();
    entry->setY(40);
    tip->addChild(entry);
    // With the tip at (100, 100) the entry covers x 100 to 200 and y 140 to 160. The points used
    // below at y 110 and 190 are therefore on the background, and y 150 is on the entry.
    tip->setOptionToPosition(100, 100);
    tip->initOption(true);
    advance(350);
    // Runs white through the colour matrix and looks at the lowest byte, the blue one. White that
    // loses its blue is yellow, the look of a lit entry; an object without such a filter is not
    // lit.
    auto lit = [](const rt::Ref<rt::DisplayObject>& d) {
        for (const auto& f : d->filterList())
            if (auto m = rt::as<rt::ColorMatrixFilter>(f)) return (m->applyTo(0xFFFFFFFFu) & 0xFFu) == 0;  // yellow
        return false;
    };
    input().move(150, 110);  // over the background
    EXPECT_FALSE(lit(bg));
    input().click(150, 110);
    EXPECT_TRUE(tip->isShow()) << "the background does not close";
    input().move(150, 150);  // over the entry
    EXPECT_TRUE(lit(entry));
    input().move(150, 190);
    EXPECT_FALSE(lit(entry)) << "back to its look";
    input().click(150, 150);
    // One close in all, so the earlier click on the background added none.
    EXPECT_EQ(tip->closes, 1);
    EXPECT_FALSE(tip->isShow());
}

TEST_F(ToolTipInfoTest, TheApplicationBuildFadesAtOnceAndScalesOnTheFirstAddition) {
    app();
    // Set before newTip, because the scale is applied when the tip is added to a layer.
    game::common::AppConfig::tipScale() = 1.5;
    auto tip = newTip();
    EXPECT_EQ(ToolTipInfo::showEffDuration(), 0);
    EXPECT_EQ(tip->scaleX(), 1.5);
    EXPECT_EQ(tip->scaleY(), 1.5);
    tip->init();
    // 290 and then 20 ms step over the 300 ms wait. With a fade of no length the alpha goes from 0
    // to 1 without a value between.
    advance(290);
    EXPECT_EQ(tip->alpha(), 0) << "the 0.3 s wait is kept";
    advance(20);
    EXPECT_EQ(tip->alpha(), 1);
    EXPECT_TRUE(tip->visible());
    advance(20000);
    advance(10);
    EXPECT_EQ(tip->alpha(), 0) << "vanishes at once";
    EXPECT_TRUE(tip->parent());
    advance(300);
    EXPECT_FALSE(tip->parent()) << "0.2 s later off its layer";
    game::common::AppConfig::tipScale() = 2;
    ui->view3Layer->addChild(tip);
    EXPECT_EQ(tip->scaleX(), 1.5) << "only the first addition";
}

// The app build's tip scale makes a tall tip taller than the screen: it shows as large as fits,
// wholly on it, and a tip that fits at the tip scale shows at that scale again.
TEST_F(ToolTipInfoTest, TheApplicationBuildShrinksATipTooLargeForTheScreenAtItsScale) {
    app();
    game::common::AppConfig::tipScale() = 2;
    struct Case {
        double w, h;
        double scale;  // as shown
    };
    // The stage is 1000 x 600 and the wanted scale is 2. A height of 400 allows 600 / 400 = 1.5, a
    // width of 600 allows 1000 / 600, and 300 x 100 fits at 2. A height of 700 would need less
    // than 1, but the tip is not shrunk below its own size.
    const Case cases[] = {{300, 400, 1.5}, {300, 100, 2}, {600, 200, 1000.0 / 600}, {300, 700, 1}};
    // One tip serves all the cases, so the scale has to rise again from 1.5 to 2 and cannot stay
    // at the last reduced value.
    auto tip = newTip();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        tip->graphics()->clear();
        tip->graphics()->beginFill(0x333333);
        tip->graphics()->drawRect(0, 0, c.w, c.h);
        tip->graphics()->endFill();
        // Near the bottom right corner, so that the tip has to be pushed back from both edges.
        input().move(900, 500);
        shown(tip);
        EXPECT_DOUBLE_EQ(tip->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(tip->scaleY(), c.scale);
        // The 700 high tip is left out: at scale 1 it is taller than the stage and cannot lie
        // wholly on it.
        if (c.scale > 1) {
            EXPECT_GE(tip->y(), 0);
            EXPECT_LE(tip->x() + tip->width(), 1000);
        }
        tip->removeChatUserOptionEvent();
        advance(600);
        // The close takes the tip off its layer, so it is added again for the next case.
        ui->view3Layer->addChild(tip);
    }
}

// Tips destroyed while a hover tip waits or is shown and a pointer tip follows: the next
// pointer moves and clicks, and the pending show's time, reach nothing.
TEST_F(ToolTipInfoTest, TipsDestroyedWhileListeningLeaveNothingBehind) {
    std::vector<std::weak_ptr<rt::Object>> gone;
    {
        auto hover = newTip();
        shown(hover);
        auto pointer = newTip();
        pointer->initMouseTip();
        advance(50);
        auto pending = newTip();
        // Left inside its 0.3 s wait, so a show is still to come when the tip is destroyed.
        pending->init();
        ui->topLayer->removeChildren();
        ui->view3Layer->removeChildren();
        // Stops the tweens of the two tips that have started showing, so that no tween can still
        // hold them. The waiting tip gets no such call, so its pending show must not keep it
        // alive.
        rt::tween::TweenLite::killTweensOf(hover);
        rt::tween::TweenLite::killTweensOf(pointer);
        for (const rt::Ref<BoxTip>& t : {hover, pointer, pending}) gone.push_back(t->weak_from_this());
    }
    for (const auto& w : gone) EXPECT_TRUE(w.expired());
    input().move(500, 300);
    input().click(500, 300);
    // Passes the time at which the waiting tip would have shown.
    advance(1000);
}

}  // namespace
