// Synthesized input: event sequences, propagation, roll over/out, double clicks, drags, keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rt/FocusEvent.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

// The rectangle is drawn from the object's own origin, so the area that takes the mouse runs from
// (x, y) in the parent for w by h. Tests place objects over each other by relying on that.
Ref<Sprite> box(const char16_t* name, double x, double y, double w, double h) {
    auto s = make<Sprite>();
    s->setName(name);
    s->graphicsRef().beginFill(0x0000FF);
    s->graphicsRef().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

const std::initializer_list<const char16_t*> kAllMouse = {
    MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK,
    MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT,
    MouseEvent::MOUSE_WHEEL};

// Puts a small tree on the stage, hud over bottomBar over btnFleet, and gives the tests a shared
// log that the listeners from watch() append to. Tests clear the log between steps so that each
// comparison covers one action.
class InputTest : public ManualClockFixture {
protected:
    // The base fixture is set up first, before the stage is fetched and filled.
    void SetUp() override {
        ManualClockFixture::SetUp();
        stage = Stage::getInstance();
        buildHud();
    }
    // Also called again by the table test for each row. It puts new objects into hud, bar and btn,
    // so pointers to the earlier ones must not be used afterwards.
    void buildHud() {
        hud = box(u"hud", 0, 0, 400, 300);
        bar = box(u"bottomBar", 0, 200, 400, 100);
        btn = box(u"btnFleet", 20, 20, 50, 30);  // stage (20..70, 220..250)
        bar->addChild(btn);
        hud->addChild(bar);
        stage->addChild(hud);
    }
    // "<type>:<phase>@<current target>" on each of the objects, for the given types.
    void watch(std::initializer_list<DisplayObject*> objs, std::initializer_list<const char16_t*> types,
               bool capture = false) {
        for (DisplayObject* d : objs)
            for (const char16_t* t : types)
                d->addEventListener(
                    t,
                    [this](Event& e) {
                        // Logs the object whose listener is running, not the one that was hit.
                        // That way a single click shows its whole path through the tree. The phase
                        // is 1 for capture, 2 at the target and 3 for bubbling.
                        auto* cur = e.currentTargetAs<DisplayObject>();
                        std::string who = cur == stage.get() ? "stage" : cur->name().toUtf8();
                        log.push_back(e.type().toUtf8() + ":" + std::to_string(e.eventPhase()) + "@" + who);
                    },
                    capture);
    }
    InputDriver& in() { return stage->input(); }

    Ref<Stage> stage;
    Ref<Sprite> hud, bar, btn;
    std::vector<std::string> log;
};

TEST_F(InputTest, ClickSequenceCapturesTargetsAndBubbles) {
    // The capture listeners cover press and click but not release, which is why the expected list
    // has no mouseUp entry in phase 1.
    watch({stage.get()}, {MouseEvent::MOUSE_DOWN, MouseEvent::CLICK}, true);
    watch({stage.get(), hud.get(), btn.get()}, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    // The bar starts at y 200 and the button at (20, 20) in it, so this point is 10 pixels into
    // the button both ways.
    in().click(30, 230);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "mouseDown:1@stage", "mouseDown:2@btnFleet", "mouseDown:3@hud", "mouseDown:3@stage",
                       "mouseUp:2@btnFleet", "mouseUp:3@hud", "mouseUp:3@stage",
                       "click:1@stage", "click:2@btnFleet", "click:3@hud", "click:3@stage"}));
}

TEST_F(InputTest, StopPropagationEndsBubblingButCaptureStillRan) {
    watch({stage.get()}, {MouseEvent::CLICK}, true);
    watch({stage.get(), hud.get()}, {MouseEvent::CLICK});
    // The bar sits between the button and the hud, so stopping here keeps the event from the hud
    // and from the stage's bubbling listener. The stage's capture listener ran earlier, on the way
    // down.
    bar->addEventListener(MouseEvent::CLICK, [](Event& e) { e.stopPropagation(); });
    in().clickOn(u"hud.bottomBar.btnFleet");
    EXPECT_EQ(log, (std::vector<std::string>{"click:1@stage"}));
}

TEST_F(InputTest, MouseEventFields) {
    // Scaling makes local and stage distances differ, so the test can tell whether the local point
    // was converted.
    btn->setScaleX(2);
    Ref<MouseEvent> seen;
    btn->addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event& e) {
        // A copy is kept for the checks after dispatch. The stage coordinates are taken over by
        // hand from the live event, so the checks do not depend on what clone() does with them.
        seen = as<MouseEvent>(e.clone());
        auto& me = dynamic_cast<MouseEvent&>(e);
        seen->stageX = me.stageX;
        seen->stageY = me.stageY;
    });
    in().wheel(40, 230, -3);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->delta, -3);
    EXPECT_DOUBLE_EQ(seen->localX, 10);  // (40 - 20) / 2
    EXPECT_DOUBLE_EQ(seen->localY, 10);
    EXPECT_DOUBLE_EQ(seen->stageX, 40);
    EXPECT_FALSE(seen->buttonDown);
    EXPECT_TRUE(seen->bubbles());
}

TEST_F(InputTest, RollOverAndOutAcrossTheTree) {
    auto side = box(u"side", 500, 0, 100, 100);
    stage->addChild(side);
    watch({hud.get(), bar.get(), btn.get(), side.get()},
          {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    in().move(30, 230);  // onto the button: rolls into hud, bar, button (outermost first)
    EXPECT_EQ(log, (std::vector<std::string>{"mouseOver:2@btnFleet", "mouseOver:3@bottomBar", "mouseOver:3@hud",
                                             "rollOver:2@hud", "rollOver:2@bottomBar", "rollOver:2@btnFleet"}));
    log.clear();
    // The pointer is still inside the bar and the hud, so neither rolls out. mouseOut and
    // mouseOver bubble and so reach them anyway, which is the difference between the two pairs of
    // events.
    in().move(300, 250);  // onto the bar: leaves only the button
    EXPECT_EQ(log, (std::vector<std::string>{"mouseOut:2@btnFleet", "mouseOut:3@bottomBar", "mouseOut:3@hud",
                                             "rollOut:2@btnFleet", "mouseOver:2@bottomBar", "mouseOver:3@hud"}));
    log.clear();
    in().move(300, 251);  // same target: nothing but moves
    EXPECT_TRUE(log.empty());
    // Leaves the whole hud for the box beside it. Roll-outs run from the innermost object
    // outwards, the reverse of the roll-overs on the way in.
    in().move(550, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseOut:2@bottomBar", "mouseOut:3@hud", "rollOut:2@bottomBar",
                                             "rollOut:2@hud", "mouseOver:2@side", "rollOver:2@side"}));
}

TEST_F(InputTest, DoubleClickNeedsTheFlagAndTheSameTarget) {
    watch({btn.get()}, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    // Without the flag, the second click is an ordinary click.
    in().doubleClick(30, 230);
    EXPECT_EQ(log, (std::vector<std::string>{"click:2@btnFleet", "click:2@btnFleet"}));
    log.clear();
    btn->setDoubleClickEnabled(true);
    // Moves the clock on so that the coming pair is not joined to the clicks just made.
    advance(1000);
    // With the flag set, the second click is reported as doubleClick in place of click, not in
    // addition to it.
    in().doubleClick(30, 230);
    EXPECT_EQ(log, (std::vector<std::string>{"click:2@btnFleet", "doubleClick:2@btnFleet"}));
    log.clear();
    in().click(30, 230);
    // One millisecond past the limit, so the two clicks count as separate although the target is
    // the same and the flag is still on.
    advance(InputDriver::kDoubleClickMs + 1);
    in().click(30, 230);  // too late
    EXPECT_EQ(log, (std::vector<std::string>{"click:2@btnFleet", "click:2@btnFleet"}));
}

TEST_F(InputTest, ReleaseElsewhereGivesNoClick) {
    watch({stage.get()}, {MouseEvent::CLICK});
    in().press(30, 230);
    // The point (300, 100) lies on the hud above the bar. Press and release have different
    // targets, so not even their common ancestor, the stage, hears a click.
    in().release(300, 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, NamePathsAndTheirErrors) {
    watch({btn.get()}, {MouseEvent::CLICK});
    in().clickOn(u"hud.bottomBar.btnFleet");
    in().clickOn(u"bottomBar.btnFleet");  // looked up in the main document
    EXPECT_EQ(log.size(), 2u);
    EXPECT_THROW(in().clickOn(u"hud.nothing"), ArgumentError);
    // A path that finds its object is not enough: an invisible one is refused with the same error
    // type as a name that does not exist.
    btn->setVisible(false);
    EXPECT_THROW(in().clickOn(u"hud.bottomBar.btnFleet"), ArgumentError);
    btn->setVisible(true);
    // The bar now takes the events of its children, so naming the button is still accepted but the
    // click arrives with the bar as its target. The button's own listener adds nothing to the log.
    bar->setMouseChildren(false);
    log.clear();
    watch({bar.get()}, {MouseEvent::CLICK});
    in().clickOn(u"hud.bottomBar.btnFleet");
    EXPECT_EQ(log, (std::vector<std::string>{"click:2@bottomBar"}));
}

// A by-name action reaches its object only where a player's tap at its point would: a cover that
// takes the mouse fails the action and is named, as do a point off the stage, an ancestor's clip,
// a container that passes the tap on, a point where the object draws nothing and a cover raised
// by the press; a label without the mouse, something inside the object, an ancestor on top
// that is a control the object is part of, or a label of the row the object is part of when the
// row takes the tap (and nothing under the label acts on the press but a button's pressed look),
// lets it through. whyOutOfReach tells the same reason.
TEST_F(InputTest, ByNameActionsReachOnlyWhatATapAtThePointReaches) {
    // Rows are filled by position, so the order of the fields matters; a row that sets viaRow has
    // to spell out the path and raisedByPress before it.
    struct Case {
        const char* what;
        std::function<void()> cover;  // what lies over the button's centre (45, 235)
        const char* why;  // empty when the tap reaches; else a part of the reason
        const char16_t* path = u"hud.bottomBar.btnFleet";
        bool raisedByPress = false;  // the reason appears only once the press is made
        bool viaRow = false;  // the tap goes to a part of the bar, a row taking it
    };
    // The button's label: it takes no mouse.
    auto label = [this] {
        // In stage coordinates this covers (30..60, 225..245), whose centre (45, 235) is also the
        // button's centre. A tap aimed at either therefore hits the same point.
        auto l = box(u"label", 10, 5, 30, 20);
        l->setMouseEnabled(false);
        btn->addChild(l);
    };
    // A label that keeps the mouse beside the button in the bar, over the button's centre; the
    // bar listens for the tap's `event`.
    auto rowLabel = [this](const char16_t* event = MouseEvent::CLICK) {
        // In stage coordinates this covers (30..70, 225..245), which includes the button's centre
        // (45, 235). It is added after the button and so lies on top of it.
        auto l = box(u"name", 30, 25, 40, 20);
        bar->addChild(l);
        bar->addEventListener(event, [](Event&) {});
        return l;
    };
    // A text field holding a link in the bar, over the button's centre; the bar listens for clicks.
    auto rowLink = [this] {
        // Takes the same place as the box of rowLabel, but its text is a link, which is a possible
        // action of its own.
        auto f = make<TextField>();
        f->setName(u"title");
        f->setHtmlText(u"<a href=\"event:#\">Harbour of the far north</a>");
        f->setX(30);
        f->setY(25);
        f->setWidth(40);
        f->setHeight(20);
        bar->addChild(f);
        bar->addEventListener(MouseEvent::CLICK, [](Event&) {});
        return f;
    };
    const Case cases[] = {
        {"nothing over it", [] {}, ""},
        {"a veil over the stage",
         [this] { stage->addChild(box(u"veil", 0, 0, 400, 300)); }, "\"veil\" lies over its point"},
        {"a neighbour's label over it",
         [this] {
             auto tip = box(u"titleText", 30, 25, 40, 20);
             auto other = box(u"other", 200, 0, 10, 10);
             other->addChild(tip);
             // The parent stands at 200 in the bar, so -170 brings the label back to 30, over the
             // button, although it belongs to a neighbour.
             tip->setX(-170);
             bar->addChild(other);
         },
         "\"hud.bottomBar.other.titleText\" lies over its point"},
        {"the same label without the mouse",
         [this] {
             auto tip = box(u"titleText", 30, 25, 40, 20);
             tip->setMouseEnabled(false);
             bar->addChild(tip);
         },
         ""},
        {"a hidden veil", [this] {
             auto veil = box(u"veil", 0, 0, 400, 300);
             veil->setVisible(false);
             stage->addChild(veil);
         }, ""},
        {"its own icon", [this] { btn->addChild(box(u"icon", 0, 0, 50, 30)); }, ""},
        {"an ancestor that takes its children's events",
         [this] { bar->setMouseChildren(false); }, ""},
        {"its point off the stage, where nothing lies over it",
         [this] { hud->setX(-400); }, "its point lies outside the stage"},
        {"an ancestor on top, the button drawing only its edges",
         [this] {
             // The two strips cover x 0..10 and 40..50 of the button, leaving its centre at 25
             // undrawn. The bar's drawing is cleared too, so it does not take the point itself.
             btn->graphicsRef().clear();
             btn->graphicsRef().beginFill(0xFF0000);
             btn->graphicsRef().drawRect(0, 0, 10, 30);
             btn->graphicsRef().drawRect(40, 0, 10, 30);
             bar->graphicsRef().clear();
         },
         "nothing is drawn at its point"},
        {"an ancestor's mask",
         [this] {
             // The mask shows stage y 200..210 alone, so the button's centre at 235 is cut away.
             auto m = box(u"barMask", 0, 200, 400, 10);
             hud->addChild(m);
             bar->setMask(m);
         },
         "clipped by \"hud.bottomBar\"'s mask"},
        {"an ancestor's scroll rect",
         [this] { bar->setScrollRect(make<Rectangle>(0, 0, 400, 30)); },
         "clipped by \"hud.bottomBar\"'s scroll rect"},
        {"a container with no mouse for itself or its children",
         [this] {
             // With both switched off, the bar neither takes the tap itself nor lets the button
             // have it.
             bar->setMouseEnabled(false);
             bar->setMouseChildren(false);
         },
         "\"hud.bottomBar\" takes no mouse and passes the tap on"},
        {"a veil raised by the press",
         [this] {
             // The veil does not exist until the button hears the press, so a check made
             // beforehand finds nothing in the way; the click has to look again after pressing.
             btn->addEventListener(MouseEvent::MOUSE_DOWN,
                                   [this](Event&) { stage->addChild(box(u"veil", 0, 0, 400, 300)); });
         },
         "\"veil\" lies over its point", u"hud.bottomBar.btnFleet", true},
        {"a press that hides it inside an ancestor that takes its children's events",
         [this] {
             // The bar is the target both before and after the press, so hiding the button in
             // between does not change who gets the click.
             bar->setMouseChildren(false);
             bar->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { btn->setVisible(false); });
         },
         ""},
        {"a label inside a button", [&] { label(); btn->setButtonMode(true); }, "",
         u"hud.bottomBar.btnFleet.label"},
        {"a label with no mouse for itself or its children inside a button",
         [&] {
             label();
             // The label cannot take the tap in any way, but the button around it does, and a tap
             // meant for a part of a button counts as reaching it.
             btn->getChildByName(u"label")->asContainer()->setMouseChildren(false);
             btn->setButtonMode(true);
         },
         "", u"hud.bottomBar.btnFleet.label"},
        {"a label inside a sprite that listens for clicks",
         [&] { label(); btn->addEventListener(MouseEvent::CLICK, [](Event&) {}); }, "",
         u"hud.bottomBar.btnFleet.label"},
        {"a label inside a sprite that takes no taps", label, "nothing in it takes mouse events",
         u"hud.bottomBar.btnFleet.label"},
        // The bar as a row that takes the tap: a label over the button's centre (20..70, 220..250)
        // that keeps the mouse (for its tip) is a part of the same row.
        {"a label of a row listening for clicks over it",
         [&] { rowLabel(); }, "", u"hud.bottomBar.btnFleet", false, true},
        {"a label of a row over it that listens for the finger's lift (its tip's)",
         [&] { rowLabel()->addEventListener(MouseEvent::MOUSE_UP, [](Event&) {}); }, "",
         u"hud.bottomBar.btnFleet", false, true},
        {"a title of a row styled as a link over it",
         [&] { rowLink(); }, "", u"hud.bottomBar.btnFleet", false, true},
        {"a link of a row over it whose LINK a listener takes",
         [&] { rowLink()->addEventListener(TextEvent::LINK, [](Event&) {}); },
         "\"hud.bottomBar.title\" lies over its point"},
        {"a label of a row listening for presses over it",
         [&] { rowLabel(MouseEvent::MOUSE_DOWN); }, "", u"hud.bottomBar.btnFleet", false, true},
        {"a label of a row over a part with its own click",
         [&] {
             // A tap here lands on the label and goes to the bar. The button's own click listener
             // would never run, so the action must not pass as a click on the button.
             rowLabel();
             btn->addEventListener(MouseEvent::CLICK, [](Event&) {});
         },
         "\"hud.bottomBar.name\" lies over its point"},
        {"a label of a row over a part acting on the press (a drag strip)",
         [&] {
             // The same holds for a press: the button would start something on mouseDown that a
             // tap on the label does not start.
             rowLabel();
             btn->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) {});
         },
         "\"hud.bottomBar.name\" lies over its point"},
        {"a label of a row over the grip of a part acting on the press",
         [&] {
             rowLabel();
             // The path names the grip, which has no listener, but the button around it acts on
             // the press. The search for such a listener therefore has to include the ancestors
             // below the row.
             btn->addChild(box(u"grip", 0, 0, 50, 30));
             btn->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) {});
         },
         "\"hud.bottomBar.name\" lies over its point", u"hud.bottomBar.btnFleet.grip"},
        {"a label of a row over a button showing its pressed look",
         [&] {
             rowLabel();
             btn->setButtonMode(true);
             // Hands the listener's id to the button, which marks this press listener as mere
             // looks. Missing it changes nothing but the appearance, so the tap may pass.
             btn->setPressLookListener(btn->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) {}));
         },
         "", u"hud.bottomBar.btnFleet", false, true},
        {"a label of a row over a button acting on the press (sailing)",
         [&] {
             rowLabel();
             // Button mode alone does not excuse a press listener; without being registered as the
             // pressed look it counts as an action.
             btn->setButtonMode(true);
             btn->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) {});
         },
         "\"hud.bottomBar.name\" lies over its point"},
        {"a label of a row over a button showing its pressed look whose owner acts on the press",
         [&] {
             rowLabel();
             btn->setButtonMode(true);
             btn->setPressLookListener(btn->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) {}));
             // A second press listener, not registered as the look, is enough to refuse the tap
             // again.
             btn->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) {});
         },
         "\"hud.bottomBar.name\" lies over its point"},
        {"a link of a row over it",
         [&] { rowLabel()->addEventListener(MouseEvent::CLICK, [](Event&) {}); },
         "\"hud.bottomBar.name\" lies over its point"},
        {"a label inside a button of the row over it",
         [&] {
             // The label is moved from the bar into another button. That button stands at the
             // bar's origin, so the label stays over the same point, but a tap on it now belongs
             // to the other button and not to the row.
             auto l = rowLabel();
             auto other = box(u"other", 0, 0, 10, 10);
             other->setButtonMode(true);
             bar->addChild(other);
             other->addChild(l);
         },
         "\"hud.bottomBar.other.name\" lies over its point"},
        {"a label of the row's neighbour over it",
         [&] {
             rowLabel();
             // This box stands at (0, 200) in the hud, exactly where the bar does, so the label
             // keeps its place on the stage when it changes parents. Its tap then goes to a
             // different row that also listens for clicks.
             auto other = box(u"other", 0, 200, 10, 10);
             other->addEventListener(MouseEvent::CLICK, [](Event&) {});
             hud->addChild(other);
             other->addChild(bar->getChildByName(u"name"));
         },
         "\"hud.other.name\" lies over its point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row gets a new tree, so listeners, masks and flags set by one cover do not leak
        // into the next.
        stage->removeChildren();
        buildHud();
        c.cover();
        // Clicks on the button or inside it, or on its bar when the bar takes its children's events.
        int clicks = 0, releases = 0;
        // Makes a listener that counts events whose target is the button or something in it. The
        // bar counts as well when it takes its children's events, and so does anything in the bar
        // for rows with viaRow, where the label on top is the real target.
        auto count = [&](int& n) {
            return [&](Event& e) {
                auto* t = e.targetAs<DisplayObject>();
                if (t && (btn->contains(t) || (t == bar.get() && !bar->mouseChildren()) ||
                          (c.viaRow && bar->contains(t))))
                    ++n;
            };
        };
        ListenerId onClick = stage->addEventListener(MouseEvent::CLICK, count(clicks));
        ListenerId onUp = stage->addEventListener(MouseEvent::MOUSE_UP, count(releases));
        // The stage outlives the loop turn and keeps its listeners when its children go. Removing
        // them in a destructor covers the early continue too; otherwise they would go on writing
        // to counters that no longer exist.
        struct Drop {
            Stage& s;
            ListenerId a, b;
            ~Drop() {
                s.removeEventListener(MouseEvent::CLICK, a);
                s.removeEventListener(MouseEvent::MOUSE_UP, b);
            }
        } drop{*stage, onClick, onUp};
        DisplayObject& target = *in().find(c.path);
        // Asked before anything is pressed, so it describes the tree as the cover left it.
        std::string why = in().whyOutOfReach(target).toUtf8();
        // An empty reason means the tap must get through, and exactly one click must be counted.
        if (!*c.why) {
            EXPECT_EQ(why, "");
            in().clickOn(c.path);
            EXPECT_EQ(clicks, 1);
            continue;
        }
        if (c.raisedByPress) EXPECT_EQ(why, "");
        else EXPECT_NE(why.find(c.why), std::string::npos) << why;
        try {
            in().clickOn(c.path);
            ADD_FAILURE() << "the click went through";
        } catch (const ArgumentError& e) {
            // Asked again because the press may have changed the tree, as with the raised veil;
            // the error must carry this later reason word for word.
            why = in().whyOutOfReach(target).toUtf8();
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            EXPECT_EQ(e.message().toUtf8(),
                      "Cannot send mouse events to \"" + target.name().toUtf8() + "\": " + why + ".");
        }
        // A refused click must not send a release to the button, even when its press was already
        // made.
        EXPECT_EQ(releases, 0);
        // The single by-name actions follow the same rule as the full click. For the veil raised
        // by the press, the veil is already up at this point, so they are refused too.
        EXPECT_THROW(in().pressOn(c.path), ArgumentError);
        EXPECT_THROW(in().releaseOn(c.path), ArgumentError);
        EXPECT_THROW(in().moveOn(c.path), ArgumentError);
        EXPECT_THROW(in().wheelOn(c.path, 1), ArgumentError);
        EXPECT_EQ(clicks, 0);
        // Tapping through a cover on purpose is a point action: the cover takes it.
        if (why.find("lies over") != std::string::npos) {
            // The coordinates are the button's centre. The cover receives this click, so the count
            // for the button stays at 0.
            in().click(45, 235);
            EXPECT_EQ(clicks, 0);
        }
    }
}

TEST_F(InputTest, DragFollowsThePointerWithinBounds) {
    btn->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
        // The rectangle limits the button's position, in the coordinates of the bar. With false,
        // the distance between the pointer and the button's origin at the press is kept during the
        // drag.
        btn->startDrag(false, make<Rectangle>(0, 0, 100, 50));
    });
    // The release happens away from the button: the stage hears it.
    stage->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { btn->stopDrag(); });
    in().press(30, 230);  // 10 px into the button
    EXPECT_TRUE(btn->isDragging());
    // In the bar's space the pointer is at (60, 40); less the 10 pixels of the grip on each axis,
    // that puts the button at (50, 30).
    in().move(60, 240);
    EXPECT_DOUBLE_EQ(btn->x(), 50);
    EXPECT_DOUBLE_EQ(btn->y(), 30);
    in().move(500, 500);  // clamped to the bounds (in the parent's space)
    EXPECT_DOUBLE_EQ(btn->x(), 100);
    EXPECT_DOUBLE_EQ(btn->y(), 50);
    in().release(500, 500);
    EXPECT_FALSE(btn->isDragging());
    // After stopDrag the pointer no longer moves the button.
    in().move(0, 0);
    EXPECT_DOUBLE_EQ(btn->x(), 100);

    // lockCenter puts the origin on the pointer; the drop target is what lies beneath.
    btn->startDrag(true);
    // The bar begins at stage y 200, so the pointer's (210, 260) is (210, 60) in it, and the
    // origin lands there without any offset. The old bounds no longer apply, since this drag was
    // started without a rectangle.
    in().move(210, 260);
    EXPECT_DOUBLE_EQ(btn->x(), 210);
    EXPECT_DOUBLE_EQ(btn->y(), 60);
    btn->stopDrag();
    // The dragged button itself lies under the pointer as well, but the drop target is the object
    // below it.
    EXPECT_EQ(btn->dropTarget(), bar);
}

TEST_F(InputTest, SimpleButtonStatesFollowThePointer) {
    // Four separate boxes for the up, over, down and hit states, all of the same size, so the
    // pointer stays inside whichever one is shown.
    auto b = make<SimpleButton>(box(u"up", 0, 0, 40, 40), box(u"over", 0, 0, 40, 40),
                                box(u"down", 0, 0, 40, 40), box(u"hit", 0, 0, 40, 40));
    b->setName(u"sb");
    b->setX(600);
    stage->addChild(b);
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    in().move(610, 10);
    EXPECT_EQ(b->state(), SimpleButton::State::Over);
    in().press(610, 10);
    EXPECT_EQ(b->state(), SimpleButton::State::Down);
    EXPECT_EQ(b->currentState(), b->downState());
    // Releasing while still over the button returns it to Over; it goes back to Up when the
    // pointer leaves.
    in().release(610, 10);
    EXPECT_EQ(b->state(), SimpleButton::State::Over);
    in().move(900, 700);
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    // Disabling freezes the look at Up, but mouse events still arrive: the click listener below
    // logs one entry.
    b->setEnabled(false);
    watch({b.get()}, {MouseEvent::CLICK});
    in().click(610, 10);
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputTest, KeysGoToTheFocusAndFocusEventsBubble) {
    watch({stage.get(), btn.get()}, {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP});
    watch({hud.get()}, {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT});
    // With no object in focus, the stage itself is the target of the keys.
    in().key(Keyboard::ENTER, 13);
    EXPECT_EQ(log, (std::vector<std::string>{"keyDown:2@stage", "keyUp:2@stage"}));
    log.clear();
    // The hud never gets the focus itself; it hears the event of the button in the bubbling phase,
    // hence phase 3.
    stage->setFocus(btn);
    EXPECT_EQ(log, (std::vector<std::string>{"focusIn:3@hud"}));
    log.clear();
    in().keyDown(Keyboard::UP);
    EXPECT_EQ(log, (std::vector<std::string>{"keyDown:2@btnFleet", "keyDown:3@stage"}));
    log.clear();
    stage->setFocus(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"focusOut:3@hud"}));
    // A focused object leaving the stage loses the focus.
    stage->setFocus(btn);
    // Removing the object has to clear the focus, or the stage would go on holding an object that
    // is no longer on it.
    bar->removeChild(btn);
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(InputTest, StageResizeAndFrameRate) {
    int resized = 0;
    stage->addEventListener(Event::RESIZE, [&](Event&) { ++resized; });
    stage->setStageSize(1024, 768);
    // Setting the same size again sends no event, so the three calls give two: one for the new
    // size and one for the new width.
    stage->setStageSize(1024, 768);
    stage->setStageWidth(800);
    EXPECT_EQ(resized, 2);
    EXPECT_DOUBLE_EQ(stage->stageWidth(), 800);
    stage->setFrameRate(30);
    // The frame rate set on the stage is passed on to the loop that runs the frames.
    EXPECT_DOUBLE_EQ(loop().frameRate(), 30);
    // width/height of the stage are its content bounds.
    EXPECT_DOUBLE_EQ(stage->width(), 400);
}

TEST_F(InputTest, EnterFrameReachesObjectsOnAndOffTheList) {
    int onList = 0, offList = 0;
    btn->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++onList; });
    // This sprite is never added to the stage, yet it must hear each frame just as the button
    // does.
    auto loose = make<Sprite>();
    loose->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++offList; });
    // Time for exactly three frames at the current rate, whatever that rate is.
    advance(1000.0 / loop().frameRate() * 3);
    EXPECT_EQ(onList, 3);
    EXPECT_EQ(offList, 3);
}

}  // namespace

namespace {

TEST_F(InputTest, TheDriverKeepsNoObjectItHasPointedAt) {
    auto panel = box(u"panel", 500, 0, 100, 100);
    auto inner = box(u"inner", 10, 10, 50, 50);
    panel->addChild(inner);
    stage->addChild(panel);
    // Watches the panel without owning it, so it expires once the last owner lets go.
    std::weak_ptr<Object> weak = panel.shared();
    // The click makes the driver work with the inner box as its target and with the panel around
    // it, so any owning reference the driver kept would show below.
    in().clickOn(u"panel.inner");
    stage->removeChild(panel);
    // Removal from the stage and clearing both local references end the ownership held by the
    // test, so an object still alive after this would be held by something else.
    panel = nullptr;
    inner = nullptr;
    EXPECT_TRUE(weak.expired());
}

}  // namespace
