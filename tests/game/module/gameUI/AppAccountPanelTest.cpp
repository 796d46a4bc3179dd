// The switch-account and web-game dialogs through the input driver: OK's log-out or the
// launcher's replacement, the links of the information text (clicked where they stand), the
// texts by channel, the reused dialog, escaped account values and a store without a choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/module/gameUI/AppChangeIdPanel.h"
#include "game/module/gameUI/AppGoToWebGamePanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/InputDriver.h"
#include "rt/Navigate.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/SharedObject.h"
#include "rt/TextEvent.h"
#include "rt/DynObject.h"
#include "rt/XML.h"
#include "support/LauncherChoice.h"
#include "support/SingletonChecks.h"

using game::common::CommonNew;
using game::module::gameUI::AppChangeIdPanel;
using game::module::gameUI::AppGoToWebGamePanel;

namespace {

// Checked by the compiler for both dialogs, so a panel that stops meeting ClosedSingleton breaks
// the build instead of failing a test at run time.
static_assert(ClosedSingleton<game::module::gameUI::AppChangeIdPanel> &&
              ClosedSingleton<game::module::gameUI::AppGoToWebGamePanel>);

// SetUp gives both dialogs a layout, short language texts and a chosen server, then listens on the
// AppMain dispatcher. A test opens a dialog, clicks through the input driver, advances the clock
// and compares `posted`, the navigation records and the field's plain text. Time moves when a test
// calls advance(), so a check made straight after a click sees the dialog before its close has
// run.
class AppAccountPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        app();
        // The braces list the states of one button: the style below refers to them as acc.Btn$up,
        // acc.Btn$over and acc.Btn$down.
        defineSymbols(R"([{"name": "acc.Btn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]}])");
        setStyle("accButton", R"({"upSkin": "acc.Btn$up", "overSkin": "acc.Btn$over", "downSkin": "acc.Btn$down"})");
        setText("040167", "Account");
        setText("010301", "OK");
        setText("010302", "Close");
        setText("040310", "User {0} in {1}, {2}; mail {3}. <a href='event:passkey'>Password</a> "
                          "<a href='event:webGame'>Web</a>");
        setText("0403101", "Passport {0} in {1}, {2}{3}. <a href='event:webGame'>Web</a>");
        setText("040312", "Play {0} on the web: {1}, {2}; mail {3}. <a href='event:webGame'>Web</a>");
        // Takes the place of {3} while the e-mail is empty, which turns the account text into
        // "mail Bind".
        setText("040314", "<a href='event:email'>Bind</a>");
        // Both layouts are replaced as a whole. The web-game part lists no okBtn, which its own
        // test relies on, and neither information text has a size here; the bundled box is tried
        // separately.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI>
            <appChangeId>
              <infoText><property>{"x": 20, "y": 50}</property></infoText>
              <button style="accButton" name="okBtn" labelID="010301" property='{"x": 100, "y": 220}'/>
              <button style="accButton" name="cancelBtn" labelID="010302" property='{"x": 250, "y": 220}'/>
            </appChangeId>
            <appGotoWebgame>
              <infoText><property>{"x": 20, "y": 50}</property></infoText>
              <button style="accButton" name="cancelBtn" labelID="010302" property='{"x": 180, "y": 190}'/>
            </appGotoWebgame></GameUI>)");
        // Comes before any dialog opens, since the region and server names are put into the text
        // on opening.
        choose("https://game.example/home");
        CommonNew::username() = u"ann";
        CommonNew::email() = u"ann@mail.example";
        _events = game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain");
        // The state of the change-account dialog is read while the event is being handled, so
        // "AppLoginOut:closed" proves that the dialog was already closed when the event went out,
        // not merely by the end of the test.
        for (const char16_t* type : {u"AppLoginOut", u"repassword", u"bindEmail"})
            _listeners.add(*_events, type, [this, type](rt::Event&) {
                auto panel = AppChangeIdPanel::existing();
                posted.push_back(rt::String(type).toUtf8() + (panel && panel->isShow() ? ":open" : ":closed"));
            });
        // Starts the test with an empty list of navigations, so the records it reads are its own.
        rt::Navigation::clearRecords();
    }
    void TearDown() override {
        // The callbacks capture this fixture and write to `posted`, so they are disconnected
        // before the base class takes the rest down.
        _listeners.clear();
        WindowFixture::TearDown();
    }
    // The launcher's choice: region "Europe" with its home page, server "Seville", both in the
    // live list and in the store as the server selection writes them.
    static void choose(const std::string& homeURL) {
        // The address is pasted into the JSON text as it is, so a caller must not pass one with a
        // quote or a backslash.
        testsupport::chooseServer(R"("serverName":"Seville")",
                                  R"("regionalName":"Europe","homeURL":")" + homeURL + "\"");
        // The store keeps the region and the server as two nested objects under their own keys.
        // The last test swaps this record for an empty object to see both names go blank.
        auto record = rt::make<rt::DynObject>();
        auto r = rt::make<rt::DynObject>();
        r->set(u"regionalID", 1);
        r->set(u"regionalName", u"Europe");
        auto s = rt::make<rt::DynObject>();
        s->set(u"serverID", 7);
        s->set(u"serverName", u"Seville");
        record->set(u"RegionalSimpleVO", rt::Value(r));
        record->set(u"ServerSimpleVO", rt::Value(s));
        game::app::AppSelectSevicePanel::sharedObjectWhrite(u"selectedBigArea", rt::Value(record));
    }
    // Clicks the word of the dialog's information text where it stands.
    void clickWord(const rt::Ref<game::components::TextLink>& field, const std::string& word) {
        // Searches the text without its tags, so the index fits getCharBoundaries. The first
        // occurrence counts: a word that also appears earlier in the text would be clicked there.
        const rt::String plain = static_cast<rt::TextField&>(*field).text();
        const int at = plain.indexOf(rt::String::fromUtf8(word));
        // A failed ASSERT in a helper leaves the helper, not the test: the caller goes on without
        // a click and its own checks run as well.
        ASSERT_GE(at, 0) << word << " in " << plain.toUtf8();
        auto box = field->getCharBoundaries(at);
        ASSERT_TRUE(box);
        // One pixel inside the character's box, since its very corner may belong to a neighbour,
        // and converted to the stage coordinates that the input driver takes.
        auto p = field->localToGlobal(rt::Point(box->x + 1, box->y + 1));
        auto* hit = input().hitTarget(p.x, p.y);
        // Makes sure that the field itself is on top at this point. If another object covers the
        // word, the failure names it, instead of a click that silently goes elsewhere.
        ASSERT_EQ(hit, field.get()) << (hit ? hit->name().toUtf8() : "none") << " at " << p.x << "," << p.y;
        input().click(p.x, p.y);
        // Lets the close and whatever follows it finish before the caller looks at `posted` or
        // isShow().
        advance(500);
    }
    static std::string plain(const rt::Ref<game::components::TextLink>& field) {
        // The cast reaches TextField's text(), which holds what the reader sees, without tags and
        // with entities resolved.
        return static_cast<rt::TextField&>(*field).text().toUtf8();
    }
    rt::Ref<AppChangeIdPanel> openChangeId() {
        AppChangeIdPanel::show();
        advance(500);
        auto panel = AppChangeIdPanel::existing();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The panel handed back may therefore be null after a failure.
        EXPECT_TRUE(panel && panel->isShow());
        return panel;
    }
    // One entry for each event heard, in order, such as "repassword:closed": the event type, then
    // the state of the change-account dialog at that moment.
    std::vector<std::string> posted;

private:
    rt::Ref<rt::EventDispatcher> _events;
    rt::Connections _listeners;
};

TEST_F(AppAccountPanelTest, OkLogsOutOnceAfterTheCloseOrCallsTheLaunchersFunction) {
    auto panel = openChangeId();
    EXPECT_EQ(panel->name(), u"appChangeIdPanel");
    EXPECT_EQ(panel->panelName(), u"appChangeIdPanel");
    EXPECT_EQ(panel->title(), u"Account");
    input().clickOn(u"topLayer.appChangeIdPanel.okBtn");
    advance(500);
    // Comparing the whole list checks three things at once: the log-out was sent, it was sent
    // once, and it came after the close.
    EXPECT_EQ(posted, std::vector<std::string>{"AppLoginOut:closed"});
    EXPECT_FALSE(panel->isShow());

    posted.clear();
    int calls = 0;
    // Set on the class and not on one dialog, so it is still in place at the third opening. That
    // is what gives the cancel check its meaning: `calls` staying at 1 shows that cancel passes
    // the function by.
    AppChangeIdPanel::closeFunction() = [&] { ++calls; };
    openChangeId();
    input().clickOn(u"topLayer.appChangeIdPanel.okBtn");
    advance(500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(posted.empty()) << "the function replaces the log-out";
    EXPECT_FALSE(panel->isShow());

    openChangeId();
    input().clickOn(u"topLayer.appChangeIdPanel.cancelBtn");
    advance(500);
    EXPECT_EQ(calls, 1) << "cancel only closes";
    EXPECT_FALSE(panel->isShow());
    // The text does not survive the close, so a later opening has to fill it in again from the
    // current account values.
    EXPECT_EQ(plain(panel->infoText), "") << "emptied on reset";
}

// All rows share one reused dialog. Each pass sets the choice and the e-mail first and opens
// afterwards, because the text is made on opening.
TEST_F(AppAccountPanelTest, TheLinksCloseTheDialogAndReachTheLauncherOrTheWebPage) {
    struct Case {
        const char* word;
        const char* homeURL;
        std::vector<std::string> posted;
        std::vector<std::string> navigated;  // url|window, opened ones only
        bool closed;
    };
    // An ordinary web address opens in a _blank window, while the javascript: one closes the
    // dialog and opens nothing. The last row clicks plain words, which still lie inside the link
    // around the whole text.
    const std::vector<Case> cases{
        {"Password", "https://game.example/home", {"repassword:closed"}, {}, true},
        {"Bind", "https://game.example/home", {"bindEmail:closed"}, {}, true},
        {"Web", "https://game.example/home", {}, {"https://game.example/home|_blank"}, true},
        {"Web", "javascript:alert(1)", {}, {}, true},
        {"User", "https://game.example/home", {}, {}, true},  // the whole-text link "#"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.homeURL);
        choose(c.homeURL);
        // An empty e-mail puts the Bind link into the text, so one text offers every word of the
        // table: "User ann in Europe, Seville; mail Bind. Password Web".
        CommonNew::email() = u"";
        posted.clear();
        rt::Navigation::clearRecords();
        auto panel = openChangeId();
        clickWord(panel->infoText, c.word);
        EXPECT_EQ(posted, c.posted);
        // The records also hold navigations that were not opened, so these are filtered out before
        // the comparison.
        std::vector<std::string> navigated;
        for (const auto& r : rt::Navigation::records())
            if (r.opened) navigated.push_back(r.url.toUtf8() + "|" + r.window.toUtf8());
        EXPECT_EQ(navigated, c.navigated);
        EXPECT_EQ(panel->isShow(), !c.closed);
    }
    // Looked at once after the loop: it tells that something was logged during the passes, not
    // which row caused it.
    EXPECT_FALSE(logs().empty());
}

// The event is dispatched on the field itself, since none of the texts has a link with this key.
// Unlike the "#" link, an unknown key must leave the dialog open.
TEST_F(AppAccountPanelTest, AForeignLinkKeyDoesNothing) {
    auto panel = openChangeId();
    rt::TextEvent link(rt::TextEvent::LINK, true, false, u"showShip@12");
    panel->infoText->dispatchEvent(link);
    advance(500);
    EXPECT_TRUE(panel->isShow());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(rt::Navigation::records().empty());
}

TEST_F(AppAccountPanelTest, TheTextsByChannelAndTheReusedDialogWithTheCurrentMail) {
    auto panel = openChangeId();
    EXPECT_EQ(plain(panel->infoText), "User ann in Europe, Seville; mail ann@mail.example. Password Web");
    // rfind with position 0 tests for a prefix. This outer link is the reason why a click on
    // ordinary words closes the dialog without posting anything.
    EXPECT_EQ(panel->infoText->htmlText().toUtf8().rfind("<a href='event:#'>", 0), 0u) << "one whole-text link";

    panel->closePanel();
    CommonNew::email() = u"";
    // Compares the references, so the second opening must hand back the same object with its text
    // renewed, not a new dialog.
    EXPECT_EQ(openChangeId(), panel) << "one dialog for the run";
    EXPECT_EQ(plain(panel->infoText), "User ann in Europe, Seville; mail Bind. Password Web");
    panel->closePanel();

    // Set again before the channel changes, so that the blank in the passport text comes from the
    // channel and not from an empty e-mail.
    CommonNew::email() = u"ann@mail.example";
    CommonNew::FUID() = CommonNew::FUID_ZANVER_EN;
    openChangeId();
    EXPECT_EQ(plain(panel->infoText), "Passport ann in Europe, Seville. Web") << "no e-mail on a passport channel";
    panel->closePanel();
}

// With a fixed width, height and word wrap the field could shorten its text. The same full text as
// without a size must come out, with the links still where their characters stand.
TEST_F(AppAccountPanelTest, InTheBundledBoxTheTextFitsWholeWithItsLinks) {
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><appChangeId>
        <infoText><property>{"x":30,"y":50,"width":380,"height":160,"multiline":true,"wordWrap":true}</property></infoText>
        <button style="accButton" name="okBtn" labelID="010301" property='{"x": 110, "y": 230}'/>
        </appChangeId></GameUI>)");
    auto panel = openChangeId();
    EXPECT_EQ(plain(panel->infoText), "User ann in Europe, Seville; mail ann@mail.example. Password Web");
    // showText() is what the field displays and htmlText() what it was given. Together with the
    // empty tooltip, equality shows that nothing was shortened.
    EXPECT_EQ(panel->infoText->showText(), panel->infoText->htmlText()) << "not cut";
    EXPECT_EQ(panel->infoText->toolTip(), u"");
    clickWord(panel->infoText, "Password");
    EXPECT_EQ(posted, std::vector<std::string>{"repassword:closed"});
}

// The web-game dialog shares the account values and the link handling but has its own layout and
// text, and it is reused between openings like the other one.
TEST_F(AppAccountPanelTest, TheWebGameDialogHasACloseButtonOnlyAndItsOwnText) {
    AppGoToWebGamePanel::show();
    advance(500);
    auto panel = AppGoToWebGamePanel::existing();
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(panel->name(), u"appGotoWebgamePanel");
    EXPECT_FALSE(panel->getChildByName(u"okBtn"));
    EXPECT_EQ(plain(panel->infoText), "Play ann on the web: Europe, Seville; mail ann@mail.example. Web");
    input().clickOn(u"topLayer.appGotoWebgamePanel.cancelBtn");
    advance(500);
    EXPECT_FALSE(panel->isShow());

    CommonNew::email() = u"";
    AppGoToWebGamePanel::show();
    advance(500);
    EXPECT_EQ(AppGoToWebGamePanel::existing(), panel);
    EXPECT_EQ(plain(panel->infoText), "Play ann on the web: Europe, Seville; mail Bind. Web");
    clickWord(panel->infoText, "Bind");
    // The suffix tells about the change-account dialog, which this test does not open. The state
    // of the web-game dialog is checked separately by the next expectation.
    EXPECT_EQ(posted, std::vector<std::string>{"bindEmail:closed"});
    EXPECT_FALSE(panel->isShow());
}

TEST_F(AppAccountPanelTest, AccountValuesWithMarkupShowAsTextAndAMissingChoiceAsEmptyNames) {
    // The name imitates a working passkey link. Put into the HTML text unescaped, it would become
    // clickable and post "repassword".
    CommonNew::username() = u"<a href='event:passkey'>x</a>&<b>";
    CommonNew::email() = u"<i>m</i>";
    auto panel = openChangeId();
    EXPECT_EQ(plain(panel->infoText),
              "User <a href='event:passkey'>x</a>&<b> in Europe, Seville; mail <i>m</i>. Password Web");
    // Clicks the x inside the name, where such a link would be. The click lands on the link around
    // the whole text instead, so the dialog closes and nothing is posted.
    clickWord(panel->infoText, "x</a>");
    EXPECT_TRUE(posted.empty()) << "the name's markup is no link";
    EXPECT_FALSE(panel->isShow()) << "it is part of the whole-text link";

    CommonNew::username() = u"ann";
    // A record without region and server: both names become empty strings while the punctuation of
    // the text stays, hence "in , ;".
    rt::SharedObject::getLocal(u"selectedBigArea", u"/")->data()->set(u"data", rt::make<rt::DynObject>());
    openChangeId();
    EXPECT_EQ(plain(panel->infoText), "User ann in , ; mail <i>m</i>. Password Web");
    panel->closePanel();
    // Now the store holds no record at all, which has to read the same as the empty one.
    rt::SharedObject::getLocal(u"selectedBigArea", u"/")->clear();
    openChangeId();
    EXPECT_EQ(plain(panel->infoText), "User ann in , ; mail <i>m</i>. Password Web");
}

}  // namespace
