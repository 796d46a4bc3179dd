// The panel bases: their titles, the current-window record kept and restored, the requested
// position and the re-centring, the close button's place, SinglePanel's body crop, the refusal
// blink through clicks on the dimmed area, the application build, and a panel gone while its
// listeners and tweens are registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/model/MainModelLocator.h"
#include "game/module/SinglePanel.h"
#include "game/module/SinglePanel1.h"
#include "game/module/SingleWindow.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "support/Json.h"

using game::common::CommonNew;
using game::module::PanelBase;
using game::module::SinglePanel;
using game::module::SinglePanel1;

namespace {

const auto& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// A plain copy of the dynamic record, so whole records compare with == and a failed check prints
// them. The instance is a raw pointer used for identity only: it keeps no panel alive and must not
// be followed. The defaults stand for having no record.
struct Record {
    std::int32_t type = -1;
    const rt::Object* instance = nullptr;
    std::string panelName;
    bool operator==(const Record&) const = default;
};

// gtest picks this up by argument-dependent lookup when an EXPECT_EQ on two records fails, so it
// has to stay in the namespace of Record.
std::ostream& operator<<(std::ostream& os, const Record& r) {
    return os << "{type " << r.type << ", " << r.instance << ", " << r.panelName << "}";
}

class SinglePanelTest : public WindowFixture {
protected:
    rt::Ref<SinglePanel1> panel1(const rt::String& name, const rt::String& title = u"A title") {
        return rt::make<SinglePanel1>(title, name, 300, 200);
    }
    // The record now, or {-1, null, ""} without one.
    static Record record() {
        auto r = mainVO()->nowWindow().as<rt::DynObject>();
        if (!r) return {};
        return {rt::toInt32(r->get(u"type")), r->get(u"instance").as<rt::Object>().get(),
                rt::toString(r->get(u"panelName")).toUtf8()};
    }
    // Closes as a player would, with a click at the button's place, so the panel's cross must not
    // be covered by another panel. The second that follows lets the closing effect run out before
    // the caller checks anything.
    void close(const rt::Ref<PanelBase>& p) {
        input().clickOn(*p->closeBtn());
        advance(1000);
    }
    // setValue is what shows a panel, so this is the whole opening. The default null carries no
    // requested position; tests that need one pass an object with setX and setY.
    void opened(const rt::Ref<PanelBase>& p, const rt::Value& value = rt::null) {
        rt::as<game::module::IPanel>(p)->setValue(value);
        advance(1000);
    }
    rt::Ref<game::components::ModalTransparency> modal() const { return ui->panelModalTransparency(); }
};

// A panel of its own class opened through PanelBase::open, recording open's steps; making it
// fails while `broken`.
class OpenedPanel : public SinglePanel1, public rt::Singleton<OpenedPanel> {
    RT_CLASS(OpenedPanel, SinglePanel1)
public:
    explicit OpenedPanel(Token) : SinglePanel1(u"Opened", u"openedPanel", 300, 200) {
        // Thrown in the constructor's body, after the SinglePanel1 part is already built, so open
        // has to cope with a panel that fails halfway.
        if (broken) throw rt::Error(u"no skin");
    }
    // Tells whether the object can already obtain a reference to itself here. The plain "built"
    // would mean onCreated ran before an owner held the panel.
    void onCreated(Token) { steps.push_back(self<OpenedPanel>() ? "built, held" : "built"); }
    void setValue(const rt::Value& value) override {
        // Noted before the base call, so steps which the base takes while setting the value land
        // after this one in the list.
        steps.push_back("setValue " + rt::toString(value).toUtf8());
        SinglePanel1::setValue(value);
    }
    std::vector<std::string> steps;
    // Static because it must be set before there is an instance. It outlives a test, so whoever
    // sets it has to put it back to false.
    static inline bool broken = false;

protected:
    void centreOnce() override {
        steps.push_back("centre");
        SinglePanel1::centreOnce();
    }
    // Only notes the step and does not call the base. The parent that the test later finds is
    // therefore set elsewhere in the opening.
    void addToLayer() override { steps.push_back("layer"); }
};

RT_DEFINE_CLASS(OpenedPanel, "test.OpenedPanel") {}

}  // namespace

TEST_F(SinglePanelTest, OpenMakesThePanelOnceCentresItOnceAndSetsItsValueEachTime) {
    std::vector<std::string> logged;
    // The sink captures a local vector by reference, so it is taken off again right after the call
    // under test; left in place it would write to a dead vector once the test returns.
    game::utils::Log::setTraceSink([&](const rt::String& line) { logged.push_back(line.toUtf8()); });
    OpenedPanel::broken = true;
    EXPECT_FALSE(PanelBase::open<OpenedPanel>(rt::Value(u"first")));
    game::utils::Log::setTraceSink(nullptr);
    // A panel whose constructor threw must not stay behind as the singleton, or the next open
    // would hand it out instead of building a new one.
    EXPECT_FALSE(OpenedPanel::existing());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("OpenedPanel"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("no skin"), std::string::npos) << logged[0];

    OpenedPanel::broken = false;
    // The callback runs on the finished, centred panel but before its value is set, so it can
    // prepare what setValue will read. The expected list below pins that order.
    const auto first = PanelBase::open<OpenedPanel>(rt::Value(u"a"), [&](OpenedPanel& p) { p.steps.push_back("prepared"); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first, OpenedPanel::existing());
    EXPECT_EQ(first->steps, (std::vector<std::string>{"built, held", "centre", "prepared", "setValue a", "layer"}));
    EXPECT_EQ(first->parent(), ui->topLayer);
    advance(1000);
    // The steps of the first opening are dropped, so the list below holds those of the second
    // alone. "built, held" and "centre" are missing from it because the same object is used again.
    first->steps.clear();
    EXPECT_EQ(PanelBase::open<OpenedPanel>(rt::Value(u"b")), first) << "the one panel again";
    EXPECT_EQ(first->steps, (std::vector<std::string>{"setValue b", "layer"})) << "centred only when made";
}

TEST_F(SinglePanelTest, TitlesOfBothBases) {
    struct Case {
        bool older;
        const char16_t* title;
        const char16_t* shown;
    };
    // Only an empty title tells the bases apart: SinglePanel1 puts "Notice" in its place, while
    // SinglePanel leaves it empty. A given title is shown unchanged by both.
    for (const Case& c : {Case{false, u"", u"Notice"}, Case{false, u"Rename", u"Rename"}, Case{true, u"", u""},
                          Case{true, u"Ship", u"Ship"}}) {
        SCOPED_TRACE(rt::String(c.title).toUtf8() + (c.older ? " SinglePanel" : " SinglePanel1"));
        rt::Ref<PanelBase> p;
        if (c.older)
            p = rt::make<SinglePanel>(c.title, u"shipDetailWindow");
        else
            p = rt::make<SinglePanel1>(c.title, u"noticePanel");
        EXPECT_EQ(p->title(), c.shown);
        EXPECT_EQ(p->topTitle()->y(), c.older ? 7 : 6);
    }
}

// Builds a stack of window, A and B, then closes from the top. Each close must put back the record
// that was current when that panel opened, together with the matching panel name.
TEST_F(SinglePanelTest, ThePreviousRecordComesBackWhenThePanelOverItCloses) {
    auto window = rt::make<game::module::SingleWindow>(u"Fleet");
    ui->openWindow(window, u"formationTab");
    ui->manager->nowWindowPanelName(u"formationTab");  // reported as a tabbed window does
    advance(1000);
    const Record windowRecord{2, window.get(), "formationTab"};
    ASSERT_EQ(record(), windowRecord);
    auto a = panel1(u"panelA");
    opened(a);
    const Record aRecord{2, a.get(), "panelA"};
    EXPECT_EQ(record(), aRecord);
    EXPECT_EQ(mainVO()->nowPanelName(), u"panelA");
    // The older base is used for B so that keeping and restoring the record is checked across both
    // classes in one stack.
    auto b = rt::make<SinglePanel>(u"B", u"panelB");
    opened(b);
    EXPECT_EQ(record(), (Record{2, b.get(), "panelB"}));
    close(b);
    EXPECT_EQ(record(), aRecord) << "B over A, B closed";
    EXPECT_EQ(mainVO()->nowPanelName(), u"panelA");
    EXPECT_FALSE(b->isShow());
    close(a);
    EXPECT_EQ(record(), windowRecord);
    EXPECT_EQ(mainVO()->nowPanelName(), u"formationTab");
}

// Two cases of closing. With nothing underneath, both the record and the name are cleared. When
// another panel has become current in the meantime, closing the one beneath must not touch that
// panel's record.
TEST_F(SinglePanelTest, WithNoCurrentWindowClosingClearsBothAndAPanelNotCurrentLeavesTheRecord) {
    auto a = panel1(u"panelA");
    opened(a);
    close(a);
    EXPECT_TRUE(mainVO()->nowWindow().isNullish());
    // The name goes back to null, which is not the same as an empty string.
    EXPECT_TRUE(mainVO()->nowPanelName().isNull());

    opened(a);
    auto b = panel1(u"panelB");
    // Zero has to count as a requested position. Were it taken as no position, B would be centred
    // over A at the same 300 by 200 size, its cross on top of A's, and the click would close B
    // instead.
    opened(b, testsupport::json(R"({"setX": 0, "setY": 0})"));  // aside: a's cross stays in reach
    close(a);
    EXPECT_EQ(record(), (Record{2, b.get(), "panelB"})) << "a panel that is not current";
    EXPECT_EQ(mainVO()->nowPanelName(), u"panelB");
    EXPECT_FALSE(a->isShow());
}

// Follows one panel through its positions: centred when made, moved by setX and setY, left there
// when reopened with a value that has neither, and centred again once the stage changes size.
TEST_F(SinglePanelTest, ARequestedPositionIsKeptAndAResizeReCentres) {
    auto p = panel1(u"panelA");
    EXPECT_EQ(p->x(), (CommonNew::gameStageWidth() - p->bgLayer()->width()) / 2) << "centred by its background";
    opened(p, testsupport::json(R"({"setX": 100, "setY": 50})"));
    EXPECT_EQ(p->x(), 100);
    EXPECT_EQ(p->y(), 50);
    close(p);
    // A value that is not null but names no position. The panel must stay at 100, 50 from its last
    // opening and not jump back to the centre.
    opened(p, testsupport::json(R"({"other": 1})"));
    EXPECT_EQ(p->x(), 100);
    EXPECT_EQ(p->y(), 50);
    setStageSize(1400, 800);
    // The resize uses the panel's own width and height and rounds down, unlike the first
    // placement, which goes by the background's width without rounding.
    EXPECT_EQ(p->x(), std::floor((CommonNew::gameStageWidth() - p->width()) / 2));
    EXPECT_EQ(p->y(), std::floor((CommonNew::gameStageHeight() - p->height()) / 2));
    // The rest position is not updated with the move itself. 600 ms takes the clock past the half
    // second's delay.
    advance(600);
    EXPECT_EQ(p->initX, static_cast<std::int32_t>(p->x())) << "the rest position 0.5 s later";
}

TEST_F(SinglePanelTest, CloseButtonsAndTheOlderTwinsBodyCrop) {
    auto newer = rt::make<SinglePanel1>(u"", u"a", 400, 320);
    // With a width of 400 this is 346, against 366 for the older panel checked further down.
    EXPECT_EQ(newer->closeBtn()->x(), 400 - 10 - 24 - 20);
    EXPECT_EQ(newer->closeBtn()->y(), 6);
    struct Case {
        double height;
        double cropHeight;
        bool transparent;
    };
    // The expected crop is the height less 42, held at 262: 227 gives 185 and 304 gives 262, while
    // 305 would give 263 and stays at 262. The held cases are the ones that expect a transparent
    // bitmap, so 304 and 305 pin the boundary.
    for (const Case& c : {Case{320, 262, true}, Case{305, 262, true}, Case{304, 262, false}, Case{227, 185, false}}) {
        SCOPED_TRACE(c.height);
        auto older = rt::make<SinglePanel>(u"", u"b", 400, c.height);
        EXPECT_EQ(older->closeBtn()->x(), 400 - 10 - 24) << "20 px further right than SinglePanel1";
        auto body = older->backimgBitmap();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->x(), 5);
        EXPECT_EQ(body->y(), 35);
        // 400 less 5 on each side, which matches the body's x of 5.
        EXPECT_EQ(body->bitmapData()->width(), 390);
        EXPECT_EQ(body->bitmapData()->height(), c.cropHeight);
        EXPECT_EQ(body->bitmapData()->transparent(), c.transparent);
        EXPECT_FALSE(older->backimg()->parent()) << "the picture itself is not shown";
    }
}

TEST_F(SinglePanelTest, ClicksOnTheDimmedAreaBlinkAndTheLastBlinkEndsVisible) {
    auto p = panel1(u"panelA");
    int resets = 0;
    p->addEventListener(SinglePanel1::RESET, [&resets](rt::Event&) { ++resets; });
    opened(p);
    ASSERT_EQ(modal()->parent(), ui->view3Layer);
    EXPECT_EQ(ui->view3Layer->getChildIndex(modal()), 0);
    EXPECT_TRUE(modal()->visible());
    EXPECT_DOUBLE_EQ(modal()->alpha(), 0.7);
    // A point near the stage's corner, outside the panel, so the click lands on the dimmed area.
    input().click(5, 5);
    EXPECT_TRUE(p->isBlinking());
    // While blinking, the panel itself is hidden and a snapshot in the top layer stands in for it.
    // The end of the blink therefore has to make the panel visible again.
    EXPECT_FALSE(p->visible());
    auto first = p->showSp();
    EXPECT_EQ(first->parent(), ui->topLayer);
    // Halfway through the 1.2 s blink, so the second click meets one that is still running and
    // must replace its snapshot.
    advance(600);
    input().click(5, 5);
    EXPECT_FALSE(first->parent()) << "one snapshot at most";
    EXPECT_TRUE(p->isBlinking());
    // 1.7 s after the first click and 1.1 s after the second. If the first blink's end were still
    // pending it would have fired by now and shown the panel too early.
    advance(1100);
    EXPECT_TRUE(p->isBlinking()) << "restarted: 1.2 s from the second click";
    // Now 1.3 s after the second click, past the end of the restarted blink.
    advance(200);
    EXPECT_FALSE(p->isBlinking());
    EXPECT_TRUE(p->visible());
    EXPECT_FALSE(p->showSp()->parent());
    close(p);
    EXPECT_FALSE(modal()->visible());
    // One close gives one RESET; neither opening nor the two blinks send it.
    EXPECT_EQ(resets, 1);
    input().click(5, 5);
    EXPECT_FALSE(p->isBlinking()) << "no clicks taken once closed";
}

TEST_F(SinglePanelTest, TheApplicationBuildShowsAndHidesAtOnceAndStillBlinks) {
    app();
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "SinglePanel" : "SinglePanel1");
        rt::Ref<PanelBase> p;
        if (older)
            p = rt::make<SinglePanel>(u"", u"b", 400, 300);
        else
            p = panel1(u"a");
        // Called directly and not through opened(), because that helper's one second wait would
        // hide whether the panel appears at once.
        rt::as<game::module::IPanel>(p)->setValue(rt::null);
        EXPECT_TRUE(p->isShow());
        EXPECT_DOUBLE_EQ(p->alpha(), 1) << "at once";
        EXPECT_TRUE(modal()->visible());
        input().click(2, 2);
        EXPECT_TRUE(p->isBlinking());
        // Showing and hiding take no time in this build but the blink still does, so its 1.2 s
        // must be waited out.
        advance(1300);
        EXPECT_TRUE(p->visible());
        input().clickOn(*p->closeBtn());
        EXPECT_FALSE(p->isShow());
        EXPECT_FALSE(p->parent()) << "hidden at once";
    }
}

// Two open panels shown over each other in turn name each other as their old window: neither
// keeps the other alive, and a panel over a window that is gone closes to no current window.
TEST_F(SinglePanelTest, OldWindowsDoNotKeepEachOtherAlive) {
    std::weak_ptr<rt::Object> watchA, watchB;
    {
        auto a = panel1(u"panelA");
        auto b = panel1(u"panelB");
        opened(a);
        opened(b);
        // Shows A again while it is still open. A now has B as its old window and B has A, the
        // ring that would leak both if these links owned their targets.
        opened(a);
        EXPECT_EQ(a->oldWindow().as<rt::DynObject>()->get(u"instance").as<rt::Object>().get(), b.get());
        EXPECT_EQ(b->oldWindow().as<rt::DynObject>()->get(u"instance").as<rt::Object>().get(), a.get());
        watchA = a.shared();
        watchB = b.shared();
        // The layer and the current record refer to the panels as well. Both are cleared first, so
        // that after the block only the links between the two panels could keep them alive.
        ui->topLayer->removeChild(a);
        ui->topLayer->removeChild(b);
        mainVO()->nowWindow(rt::null);
    }
    EXPECT_TRUE(watchA.expired());
    EXPECT_TRUE(watchB.expired());

    // Made outside the block so that it outlives the panel it opens over.
    auto over = panel1(u"panelC");
    {
        auto under = panel1(u"panelD");
        opened(under);
        opened(over);
        ui->topLayer->removeChild(under);
    }
    EXPECT_TRUE(over->oldWindow().isNullish()) << "the window it opened over is gone";
    close(over);
    EXPECT_TRUE(mainVO()->nowWindow().isNullish());
    EXPECT_TRUE(mainVO()->nowPanelName().isNull());
}

TEST_F(SinglePanelTest, APanelGoneWhileRegisteredIsHarmless) {
    std::weak_ptr<rt::Object> watch;
    {
        auto p = panel1(u"panelA");
        opened(p);
        input().click(5, 5);  // blink running
        ASSERT_TRUE(p->isBlinking());
        watch = p.shared();
        ui->topLayer->removeChild(p);
        mainVO()->nowWindow(rt::null);
    }
    // The weak pointer shows that neither the listeners nor the running blink own the panel.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(ui->topLayer->getChildByName(u"showSp")) << "its blink's snapshot went with it";
    // The resize, the click and the passing time each set off something the panel had registered
    // for. Nothing is asserted afterwards: the test passes if none of them reaches the destroyed
    // panel.
    setStageSize(1200, 700);
    input().click(5, 5);
    advance(2000);
}
