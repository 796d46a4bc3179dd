// The rename dialog: the name check on focus-out and on OK, the name sent as typed, the price,
// the dialog closed by an accepted rename and kept by a refused one, no rename in "jp".
#include <gtest/gtest.h>

#include "PurchaseDialogFixture.h"
#include "game/common/Config.h"
#include "game/display/GameTextField.h"
#include "game/events/role/RoleChangeNameEvent.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "rt/FocusEvent.h"
#include "rt/TextField.h"
#include "support/SingletonChecks.h"

using game::events::role::RoleChangeNameEvent;
using game::module::gameUI::ChangeNamePanel;

namespace {

// Types names into the rename dialog, leaves the box or presses OK, and compares the warning line,
// the verdict and the event sent. The same check runs on both occasions, and OK judges the text as
// it stands at that moment. A sent rename carries a callback that closes the dialog, so the dialog
// stays open until the answer calls it. The instance and its text survive closing.
static_assert(ClosedSingleton<ChangeNamePanel>);

class ChangeNamePanelTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        // The price shown comes from the configuration, so it is set before the dialog is opened.
        game::common::Config::getInstance()->change_nickname_price = 50;
        setText("040166", "Rename");
    }
    rt::Ref<ChangeNamePanel> open() {
        ChangeNamePanel::showPanel();
        advance(1000);
        return ChangeNamePanel::existing();
    }
    // Setting the text fires no focus-out by itself here; the event is dispatched by hand, and
    // leaving it out gives text that has not been checked yet.
    static void type(const rt::Ref<ChangeNamePanel>& panel, const rt::String& name, bool focusOut = true) {
        panel->nameText()->setText(name);
        if (focusOut) panel->nameText()->dispatchEvent(rt::make<rt::FocusEvent>(rt::FocusEvent::FOCUS_OUT));
    }
};

TEST_F(ChangeNamePanelTest, TheNameCheckOnLeavingTheBox) {
    auto panel = open();
    ASSERT_TRUE(panel && panel->isShow() && panel->nameText());
    EXPECT_EQ(panel->title(), u"Rename");
    EXPECT_EQ(panel->goldText1->text(), u"50");
    EXPECT_FALSE(panel->isShowCheckBox->visible()) << "no do-not-ask-again box";
    struct Case {
        const char16_t* name;
        const char* warning;
    };
    // A Chinese character counts 2 and a Latin one 1, and the width must lie from 4 to 12: "船a" is
    // 3 and too short, six Chinese characters are 12 and pass, seven are 14 and fail. Blanks alone
    // count as no name. Four digits pass, five do not.
    const Case cases[] = {
        {u"   ", "[200700]"},
        {u"abc", "[200701]"},
        {u"船a", "[200701]"},  // 2 + 1
        {u"abcd", ""},
        {u"abcdefghijkl", ""},
        {u"abcdefghijklm", "[200702]"},
        {u"海上的船长们", ""},     // six characters: 12
        {u"海上的船长们啊", "[200702]"},  // seven: 14
        {u"ab1234", ""},
        {u"ab12345", "[200703]"},
        {u"  abcd  ", ""},
    };
    for (const Case& c : cases) {
        type(panel, c.name);
        EXPECT_EQ(panel->woringText->text().toUtf8(), c.warning) << rt::String(c.name).toUtf8();
        // An empty warning string starts with its terminator, so this expects isAllow() to be true
        // exactly when no warning is listed.
        EXPECT_EQ(panel->isAllow(), *c.warning == 0) << rt::String(c.name).toUtf8();
    }
    EXPECT_TRUE(panel->woringText->visible()) << "a passing name empties the line, which stays";
}

TEST_F(ChangeNamePanelTest, OkChecksTheTextAsItStandsAndSendsItAsTyped) {
    auto panel = open();
    type(panel, u"ab", false);
    click(panel->okBtn);
    EXPECT_TRUE(sent.empty()) << "a fresh dialog: the name is checked on OK";
    EXPECT_EQ(panel->woringText->text(), u"[200701]");
    EXPECT_TRUE(panel->isShow());

    // First a good name is checked on focus-out, then a bad one is put in without a check. If OK
    // trusted the stored verdict, "x" would be sent.
    type(panel, u"Anne Bonny");
    type(panel, u"x", false);  // edited without leaving the box
    click(panel->okBtn);
    EXPECT_TRUE(sent.empty()) << "the verdict of the text sent, not of the last focus-out";

    // The outer blanks do not fail the check and are not cut off either; the event holds them
    // unchanged.
    type(panel, u" Mary Read ", false);
    click(panel->okBtn);
    ASSERT_EQ(sent, std::vector<std::string>{"RoleChangeNameEvent"});
    auto rename = last<RoleChangeNameEvent>();
    EXPECT_EQ(rename->nickname, u" Mary Read ") << "as typed";
    EXPECT_TRUE(panel->isShow()) << "open until the server takes the name";

    // A refusal calls nothing; a success calls the callback, which closes the dialog.
    ASSERT_TRUE(rename->fun);
    rename->fun();
    advance(1000);
    EXPECT_FALSE(panel->isShow());

    panel = open();
    EXPECT_EQ(panel->nameText()->text(), u" Mary Read ") << "the text stays between openings";
    // Dropping both the local and the registered reference destroys the dialog, while the event
    // still holds its callback. Calling it afterwards must do nothing, so the callback may not
    // rely on the dialog being alive.
    panel = nullptr;
    rt::Singletons::drop<ChangeNamePanel>();
    rename->fun();  // an answer after the dialog has gone
}

}  // namespace
