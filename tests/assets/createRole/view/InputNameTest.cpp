// The role-name input panel of the language sets: its frame scripts, its armed submit button and
// its "data" event, on the en set's catalogue.
#include <gtest/gtest.h>

#include "assets/Symbols.h"
#include "assets/createRole/view/InputName.h"
#include "rt/DataEvent.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using assets::Symbols;
using assets::createRole::view::InputName;

// Holds a live panel on the stage and a record of each data event it sends, so tests can click by
// name and look at the results afterwards.
class InputNameTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "assets/language/en/swf/CreateRoleView.swf", "CreateRoleView");
        panel = Symbols::create<InputName>(u"createRole.view.InputName");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null panel.
        ASSERT_TRUE(panel);
        // The click helper finds the button by the path "inputName.submitBtn", which starts with
        // this name and needs the panel on the stage.
        panel->setName(u"inputName");
        rt::Stage::getInstance()->addChild(panel);
        // As the role creation view does: stopped on frame 1, listening on the panel itself.
        panel->gotoAndStop(1);
        panel->addEventListener(rt::DataEvent::DATA, [this](rt::Event& e) {
            // Casting the reference throws if another event type arrives, so a wrong event can't
            // pass unnoticed.
            auto& data = dynamic_cast<rt::DataEvent&>(e);
            events.push_back({data.data().toUtf8(), e.target() == panel.get(), e.bubbles(), e.cancelable()});
        });
        pulses(1);
    }
    // Tracks "all shown" and "none shown" side by side. With two controls visible and one hidden
    // both end false and the check fails; otherwise the answer stands for all three.
    bool controlsShown() const {
        bool all = true, none = true;
        for (const char16_t* name : {u"inputText", u"submitBtn", u"changeNameBtn"}) {
            const bool shown = Symbols::requireChild<rt::DisplayObject>(panel, name)->visible();
            all = all && shown;
            none = none && !shown;
        }
        EXPECT_TRUE(all || none) << "the three controls go together";
        return all;
    }
    void clickSubmit() { rt::Stage::getInstance()->input().clickOn(u"inputName.submitBtn"); }
    // Plays to the resting frame. Forty pulses are more than the 35 steps from frame 1 to 36, and
    // the extra ones change nothing because the panel stops there.
    void arm() {
        panel->gotoAndPlay(u"startup");
        pulses(40);
    }

    // The event's values are copied while it is dispatched, with its target reduced to whether it
    // was the panel.
    struct Seen {
        std::string data;
        bool atPanel, bubbles, cancelable;
    };
    rt::Ref<InputName> panel;
    std::vector<Seen> events;
};

TEST_F(InputNameTest, FreshPanelRestsOnOneWithTheControlsHidden) {
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(controlsShown());
    auto kkk = Symbols::requireChild<rt::MovieClip>(panel, u"kkk");
    EXPECT_TRUE(kkk->visible()) << "kkk is the art's";
    // A dotted path reaches through nested clips, so this checks the art's inner structure as
    // well.
    EXPECT_TRUE(Symbols::child<rt::TextField>(panel, u"kkk.tipsText"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(Symbols::child<rt::MovieClip>(panel, u"kkk.roleId" + rt::toString(i) + u".head")) << i;
    EXPECT_EQ(rt::getQualifiedClassName(panel), rt::String(u"createRole.view::InputName"));
}

TEST_F(InputNameTest, SubmitDispatchesOnlyOnceArmed) {
    // Shown by hand before frame 36: the button is not armed yet.
    Symbols::requireChild<rt::SimpleButton>(panel, u"submitBtn")->setVisible(true);
    // The button was made visible first, so the silence that follows comes from the missing
    // listener and not from the button being hidden.
    clickSubmit();
    EXPECT_TRUE(events.empty());

    arm();
    EXPECT_EQ(panel->currentFrame(), 36) << "\"startup\" rests on 36";
    EXPECT_TRUE(controlsShown());
    clickSubmit();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, "") << "an empty field gives the empty string";
    EXPECT_TRUE(events[0].atPanel);
    EXPECT_FALSE(events[0].bubbles);
    EXPECT_FALSE(events[0].cancelable);

    // The text is set after arming and still arrives, so the field is read at the click and not
    // when the listener is added.
    Symbols::requireChild<rt::TextField>(panel, u"inputText")->setText(u"Drake");
    clickSubmit();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].data, "Drake");
}

TEST_F(InputNameTest, PassingThirtySixTwiceArmsOnce) {
    arm();
    // "reset" runs on to 50 and round to frame 1's stop, hiding the controls but keeping the listener.
    panel->gotoAndPlay(u"reset");
    pulses(20);
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(controlsShown());
    // This is the second pass over the arming frame. If it added another listener, the single
    // click below would give two events.
    arm();
    EXPECT_EQ(panel->currentFrame(), 36);
    clickSubmit();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(InputNameTest, ASyntheticClickReachesTheHiddenChangeNameButton) {
    auto change = Symbols::requireChild<rt::SimpleButton>(panel, u"changeNameBtn");
    ASSERT_FALSE(change->visible());
    int clicks = 0;
    change->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    // Dispatched on the button itself, without going through the stage's input, so visibility
    // plays no part. The count can be read at once because dispatch runs the listeners before it
    // returns.
    change->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
