// The message boxes through real pointer and key input: buttons, Enter and the close cross,
// the message padding, stacking, the attention flash, relabelled codes, message links, the
// auto-buy question (Alert2) and boxes gone while their listeners and flash are live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/WindowSkins.h"
#include "game/module/vip/StoredPanel.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using game::components::Alert;
using game::components::Alert2;
using game::components::Button;
using game::events::core::CloseEvent;

// Checked while compiling, so an Alert2 that stops meeting the concept breaks the build before a
// test runs.
static_assert(ClosedSingleton<game::components::Alert2>);

namespace {

// Supplies the skins, styles, texts and stage that the boxes are built from, with small numbers
// the tests can calculate with: the box is 376 by 227 and the stage starts at 1000 by 600. The
// Alert2 tests build on it too.
class AlertTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([
            {"name": "font.panel.Title", "kind": "MovieClip", "bounds": [0, 0, 240, 32],
             "children": [{"name": "titletxt", "type": "TextField", "bounds": [20, 6, 200, 20]}]},
            {"name": "mainUI.view.AllPanelBg", "kind": "MovieClip", "bounds": [0, 0, 1000, 600]},
            {"name": "al.Bg", "kind": "MovieClip", "bounds": [0, 0, 376, 227]},
            {"name": "al.Close", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]},
            {"name": "al.{Btn,Ok}${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]},
            {"name": "al.Box${up,over,down,disabled,icon}", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
        // The members shared by both box styles, without the outer braces so that each style can
        // add its own. The test of the button row relies on the sizes here.
        const char* box = R"("background": "al.Bg", "DragAreaHeight": 30,
            "text": {"x": 20, "y": 40, "width": 336, "height": 120, "multiline": true, "wordWrap": true},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20},
            "closeBtn": {"view": "al.Close", "property": {"x": 346, "y": 4}},
            "okBtnStyle": "okButton", "defaultBtnStyle": "button", "btnSpacing": 10, "flagY": 180)";
        setStyle("alert3", std::string("{") + box + "}");
        // This style carries flagY twice, 180 from the shared part and then 150. The later one
        // counts, as the button row's y of 150 shows below.
        setStyle("alert1", std::string("{") + box + R"(, "flagY": 150})");
        setStyle("okButton", R"({"upSkin": "al.Ok$up", "overSkin": "al.Ok$over", "downSkin": "al.Ok$down"})");
        setStyle("button", R"({"upSkin": "al.Btn$up", "overSkin": "al.Btn$over"})");
        setStyle("checkBox1", R"({"iconSkin": "al.Box$icon", "upSkin": "al.Box$up", "overSkin": "al.Box$over"})");
        // The texts are looked up by id: the first four are button labels, 040132 is the title
        // used when none is given, and 2601115 is the message of the box that the showStored link
        // brings up under zh_tw.
        for (auto [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"010301", "OK"}, {"010302", "Cancel"}, {"010303", "Yes"}, {"010304", "No"}, {"040132", "Notice"},
                 {"040137", "Don't ask again"}, {"2601115", "Top up on the web page"}, {"110311", "Sail"}})
            setText(id, text);
        setStageSize(1000, 600);
        web();
        // Alert2's auto-buy settings are the signed-in user's.
        game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
        game::common::Common::uid() = u"u42";
    }

    // The handler that records each answer ("null" for none).
    Alert::CloseHandler recorder() {
        // The handler writes into the fixture's own list through this, so several boxes given a
        // recorder share one list, in the order they were answered.
        return [this](CloseEvent& e) {
            EXPECT_EQ(e.type(), CloseEvent::CLOSE);
            // A null detail is recorded as the word null, which keeps an answer without a code
            // apart from no answer at all, where the list stays empty.
            answers.push_back(e.detail.isNull() ? "null" : rt::toString(e.detail).toUtf8());
        };
    }
    bool onTop(const rt::Ref<rt::DisplayObject>& d) const { return d->parent().get() == ui->topLayer.get(); }
    // Buttons are the children of flagCont in the order of the flags, so index 1 is the second
    // code passed to show.
    rt::Ref<Button> button(const rt::Ref<Alert>& a, int i) const { return rt::as<Button>(a->flagCont()->getChildAt(i)); }
    // A click on a display object through the input driver (at its centre).
    void click(const rt::Ref<rt::DisplayObject>& d) { input().clickOn(*d); }

    std::vector<std::string> answers;
};

TEST_F(AlertTest, ButtonsEnterAndTheCrossAnswerAndClose) {
    enum class Act { Button0, Button1, Enter, Cross };
    struct Case {
        const char* name;
        // No value and an empty list differ: std::nullopt gives the single OK button, an empty
        // vector gives a box with no buttons.
        Alert::Flags flags;
        bool handler;
        // An index into the button row, not a code. With Cancel second, 1 makes Enter answer
        // Cancel; 5 on a row of one finds no button and the answer is null.
        int defaultButton;
        Act act;
        int buttons;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases{
        {"text only: one OK button, no handler", std::nullopt, false, 0, Act::Button0, 1, {}},
        {"the second button answers its code", Alert::Flags{{u"OK", u"Cancel"}}, true, 0, Act::Button1, 2, {"Cancel"}},
        {"Enter answers the default button", Alert::Flags{{u"OK", u"Cancel"}}, true, 1, Act::Enter, 2, {"Cancel"}},
        {"no buttons: Enter answers null", Alert::Flags{std::vector<rt::String>{}}, true, 0, Act::Enter, 0, {"null"}},
        {"no buttons: the cross closes without answering", Alert::Flags{std::vector<rt::String>{}}, true, 0, Act::Cross, 0, {}},
        {"a default outside the row answers null", Alert::Flags{{u"OK"}}, true, 5, Act::Enter, 1, {"null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        auto alert = Alert::show(u"Sell the cargo?", c.flags, c.handler ? recorder() : nullptr, true, c.defaultButton);
        EXPECT_TRUE(onTop(alert));
        // The wait matters for the Enter cases, since the key goes to whatever holds the focus.
        advance(400);  // the show effect, then startup: the focus is the alert
        EXPECT_EQ(stage()->focus().get(), alert.get());
        ASSERT_EQ(alert->flagCont()->numChildren(), c.buttons);
        if (c.buttons > 0) {
            EXPECT_EQ(button(alert, 0)->label(), u"OK");
        }
        switch (c.act) {
            case Act::Button0: click(button(alert, 0)); break;
            case Act::Button1: click(button(alert, 1)); break;
            case Act::Enter: input().key(13); break;
            case Act::Cross: click(alert->closeBtn()); break;
        }
        input().key(13);  // a second answer is never given: the alert is closing
        advance(400);
        // Compared after the extra Enter, so a box that answered twice would show up as a second
        // entry.
        EXPECT_EQ(answers, c.answers);
        EXPECT_FALSE(alert->parent()) << "closed and off the top layer";
    }
}

TEST_F(AlertTest, TheButtonRowTheTitleAndTheOkStyle) {
    auto alert = Alert::show(u"Sell?", Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, nullptr, true, 0, u"alert1");
    EXPECT_EQ(alert->title()->text(), u"Notice") << "an empty title shows 040132";
    auto ok = button(alert, 0);
    auto cancel = button(alert, 1);
    EXPECT_EQ(ok->x(), 0);
    // The second button starts one btnSpacing of 10 after the first one's right edge, cut to a
    // whole number.
    EXPECT_EQ(cancel->x(), std::trunc(ok->width() + 10));
    // The skin's class name tells which style a button was built from; the dot of the symbol name
    // appears as a double colon in it.
    auto skinOf = [](const rt::Ref<Button>& b) { return rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(b->upState()))); };
    EXPECT_EQ(skinOf(ok), u"al::Ok$up") << "OK takes okBtnStyle";
    EXPECT_EQ(skinOf(cancel), u"al::Btn$up") << "the others take defaultBtnStyle";
    EXPECT_EQ(alert->flagCont()->y(), 150);
    // The row is centred in the 376 wide background; a row 170 wide, for instance, would start at
    // 103.
    EXPECT_EQ(alert->flagCont()->x(), std::trunc((376 - alert->flagCont()->width()) / 2));
    using game::common::CommonNew;
    EXPECT_EQ(alert->x(), (CommonNew::gameStageWidth() - 376) / 2);
    EXPECT_EQ(alert->y(), (CommonNew::gameStageHeight() - 227) / 2);
    // The resize comes while the box is open and no time is advanced, so the new position must be
    // set in the resize itself.
    setStageSize(1200, 700);
    EXPECT_EQ(alert->x(), (CommonNew::gameStageWidth() - 376) / 2) << "centred again on a resize";
    EXPECT_EQ(alert->y(), (CommonNew::gameStageHeight() - 227) / 2);
    auto titled = Alert::show(u"x", std::nullopt, nullptr, true, 0, u"alert3", u"Harbour");
    EXPECT_EQ(titled->title()->text(), u"Harbour");
    // A style name that was never set is an error at once, not a box with default looks.
    EXPECT_THROW(Alert::show(u"x", std::nullopt, nullptr, true, 0, u"noSuchStyle"), rt::Error);
}

// Blank lines in front of the message make up for a short text, counted by its br tags. Alert puts
// two before one or two lines, one before three and none from four on. Alert2 differs at four
// lines, where it still adds one, and adds none at five.
TEST_F(AlertTest, ShortMessagesArePushedDown) {
    struct Case {
        const char* text;
        const char16_t* alertPrefix;
        const char16_t* alert2Prefix;
    };
    for (const Case& c : {Case{"one", u"\n\n", u"\n\n"}, Case{"one<br>two", u"\n\n", u"\n\n"},
                          Case{"one<br>two<br>three", u"\n", u"\n"}, Case{"1<br>2<br>3<br>4", u"", u"\n"},
                          Case{"1<br>2<br>3<br>4<br>5", u"", u""}}) {
        SCOPED_TRACE(c.text);
        rt::String text = rt::String::fromUtf8(c.text);
        auto alert = Alert::show(text);
        EXPECT_EQ(alert->text()->htmlText(), c.alertPrefix + text);
        auto two = Alert2::show(text);
        EXPECT_EQ(two->text()->htmlText(), c.alert2Prefix + text);
        // Both boxes are cleared and given time to hide before the next text, as Alert2 is one box
        // used again for each case.
        alert->clear();
        two->clear();
        advance(400);
    }
}

TEST_F(AlertTest, StackedAlertsEachAnswerTheirOwnHandler) {
    std::vector<std::string> first, second;
    // Each box gets its own list, so an answer sent to the wrong handler would be seen at once.
    auto a = Alert::show(u"first", Alert::Flags{{u"OK", u"Cancel"}}, [&](CloseEvent& e) { first.push_back(rt::toString(e.detail).toUtf8()); });
    auto b = Alert::show(u"second", Alert::Flags{{u"OK", u"Cancel"}}, [&](CloseEvent& e) { second.push_back(rt::toString(e.detail).toUtf8()); });
    advance(400);
    ASSERT_TRUE(onTop(a));
    ASSERT_TRUE(onTop(b));
    EXPECT_GT(ui->topLayer->getChildIndex(b), ui->topLayer->getChildIndex(a)) << "the newest uppermost";
    // The newer box is answered first because both are centred on the same spot and it covers the
    // older one.
    click(button(b, 0));
    advance(400);
    EXPECT_EQ(second, std::vector<std::string>{"OK"});
    EXPECT_TRUE(first.empty());
    click(button(a, 1));
    advance(400);
    EXPECT_EQ(first, std::vector<std::string>{"Cancel"});
    // An empty layer shows that closing the second box did not leave the first one's closing
    // undone, or the reverse.
    EXPECT_EQ(ui->topLayer->numChildren(), 0);
}

TEST_F(AlertTest, ClicksDuringTheHideEffectCallNoHandler) {
    auto alert = Alert::show(u"Sell?", Alert::Flags{{u"OK", u"Cancel"}}, recorder());
    advance(400);
    // The button is fetched before the clear, so the click below has a target whatever the closing
    // does to the row.
    rt::Ref<Button> ok = button(alert, 0);
    alert->clear();  // the hide effect starts
    // Clearing does not take the box off the layer at once; it stays until the effect ends, and in
    // that time a click or an Enter must not be answered.
    EXPECT_TRUE(onTop(alert));
    click(ok);
    input().key(13);
    advance(400);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(alert->parent());
}

TEST_F(AlertTest, ABackdropClickFlashesTheBoxAndASecondOneRestartsTheFlash) {
    auto alert = Alert::show(u"Sell?");
    advance(400);
    input().click(5, 5);  // outside the box: the backdrop
    // The flash shows a snapshot in place of the real box. For its duration the box is invisible,
    // while the snapshot and the box's own backdrop lie on the view-3 layer; isShow still says
    // true, since the box has not been closed.
    auto firstSnapshot = alert->showSp();
    ASSERT_TRUE(firstSnapshot);
    EXPECT_FALSE(alert->visible());
    EXPECT_EQ(firstSnapshot->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(alert->backdrop()->parent().get(), ui->view3Layer.get());
    EXPECT_TRUE(alert->isShow());
    advance(300);
    input().click(5, 5);  // within 0.6 s: the first flash ends at once, a new one starts
    // The first snapshot leaves its layer on the second click itself, with no time advanced, so
    // two snapshots are never stacked.
    EXPECT_FALSE(firstSnapshot->parent());
    ASSERT_TRUE(alert->showSp());
    EXPECT_NE(alert->showSp(), firstSnapshot);
    EXPECT_FALSE(alert->visible());
    // The second flash began 300 ms after the first and lasts 600 ms, so these 700 ms take the
    // clock past its end and everything lent out must be back.
    advance(700);
    EXPECT_TRUE(alert->visible());
    EXPECT_FALSE(alert->showSp());
    // The backdrop has to return below the other children, or it would cover the box and take the
    // clicks meant for the buttons.
    EXPECT_EQ(alert->getChildIndex(alert->backdrop()), 0) << "the backdrop back as the bottom child";
    EXPECT_EQ(ui->view3Layer->numChildren(), 0);
}

TEST_F(AlertTest, TheCrossRestoresARelabelledOk) {
    // OK() gives out the stored code itself, and the assignment changes it for later boxes as
    // well, until something restores it.
    Alert::OK() = u"Sail";
    auto alert = Alert::show(u"Set sail?", Alert::Flags{{Alert::OK()}}, recorder());
    advance(400);
    EXPECT_EQ(button(alert, 0)->label(), u"Sail");
    // Armed just before the click, so the check below speaks of the cross alone and not of the box
    // opening.
    testsupport::armGuideCheck();
    click(alert->closeBtn());
    // The codes are already restored when the click returns, before the hide effect has run.
    EXPECT_EQ(Alert::OK(), u"OK");
    EXPECT_TRUE(testsupport::guideAsked());
    advance(400);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(alert->parent());
    // A box can also be told to do without its cross, which is then hidden.
    alert = Alert::show(u"x");
    alert->removeCloseEvent();
    EXPECT_FALSE(alert->closeBtn()->visible());
}

// Each link name in the message leads to its own window, and the alert closes after any of them,
// even after a name it does not know.
TEST_F(AlertTest, MessageLinksOpenTheirWindowsThenClose) {
    testsupport::defineWindowSkins(*config);
    auto res = testsupport::JsonResource::install();
    // The two skills that the links financialSkill and reportSkill open, by the ids 66 and 82
    // expected in the table below.
    res->json[u"SkillsStaticData"] = testsupport::json(R"([{"skill_id": 66}, {"skill_id": 82}])");
    struct Case {
        const char* link;
        const char* language;
        std::vector<std::string> opened;
        // How many stored panels are showing afterwards: 1 or 0.
        std::size_t stored;
        std::size_t alerts;  // on the top layer afterwards
    };
    // When one link names two targets, only showGovernor is opened. The showStored link depends on
    // the language: the panel under en, a further alert under zh_tw.
    const std::vector<Case> cases{
        {"showGovernor", "en", {"showGovernor:promotionPeerageTab"}, 0, 0},
        {"financialSkill", "en", {"showSkills:commanderTab|66"}, 0, 0},
        {"reportSkill", "en", {"showSkills:commanderTab|82"}, 0, 0},
        {"financialSkill,showGovernor", "en", {"showGovernor:promotionPeerageTab"}, 0, 0},
        {"showStored", "en", {}, 1, 0},
        {"showStored", "zh_tw", {}, 0, 1},
        {"nothing", "en", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " " + c.language);
        ui->opened.clear();
        game::common::CommonNew::setLanguage(rt::String::fromUtf8(c.language));
        // The panel is a singleton, so it is dropped before each case; otherwise one opened by an
        // earlier link would still be found here.
        rt::Singletons::drop<game::module::vip::StoredPanel>();
        rt::String text = u"Open <a href='event:" + rt::String::fromUtf8(c.link) + u"'>" + rt::String::fromUtf8(c.link) + u"</a>";
        auto alert = Alert::show(text);
        advance(400);
        // The event is handed to the text field directly and carries only the part after "event:"
        // in the href, which is what a click on the link would deliver.
        rt::TextEvent link(rt::TextEvent::LINK, true, false, rt::String::fromUtf8(c.link));
        alert->text()->dispatchEvent(link);
        advance(400);
        EXPECT_EQ(ui->opened, c.opened);
        const auto& stored = game::module::vip::StoredPanel::existing();
        EXPECT_EQ(stored && stored->isShow() ? 1u : 0u, c.stored);
        // An open panel is closed and given time to go, so that the layer count below sees only
        // alerts.
        if (stored) stored->closePanel();
        advance(400);
        EXPECT_FALSE(alert->parent());
        // The count is asserted because the block below takes child 0 of the layer.
        ASSERT_EQ(static_cast<std::size_t>(ui->topLayer->numChildren()), c.alerts);
        if (c.alerts) {
            auto next = rt::as<Alert>(ui->topLayer->getChildAt(0));
            ASSERT_TRUE(next);
            // The message is one line long, so it too gets the two blank lines in front.
            EXPECT_EQ(next->text()->htmlText(), u"\n\nTop up on the web page");
            EXPECT_EQ(next->flags(), (std::vector<rt::String>{u"OK", u"Cancel"}));
            // Cancel takes the further alert away, leaving the layer empty for the next case.
            click(button(next, 1));
            advance(400);
            EXPECT_EQ(ui->topLayer->numChildren(), 0);
        }
    }
}

TEST_F(AlertTest, AnAlertGoneWithItsListenersAndFlashLiveIsHarmless) {
    auto dispatcher = game::common::CommonNew::commonEventDispatcher();
    // Watches the box without keeping it alive, so that expired() tells whether anything else
    // still holds it.
    std::weak_ptr<rt::Object> gone;
    {
        auto alert = Alert::show(u"Sell?", std::nullopt, recorder());
        advance(400);
        // A flash under way (the backdrop's click given directly: the input driver keeps the
        // path of its last press): snapshot and backdrop on the view-3 layer.
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        alert->backdrop()->dispatchEvent(click);
        ASSERT_TRUE(alert->showSp());
        // Makes sure the resize listener really is there, or finding none later would prove
        // nothing.
        EXPECT_TRUE(dispatcher->hasEventListener(game::common::CommonNew::GAME_STAGE_RESIZE));
        ui->topLayer->removeChild(alert);  // its last holder but this one
        gone = alert.shared();
    }
    // The box must die when its last holder goes. A listener or flash timer with a strong
    // reference to it would keep it alive and fail this.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(ui->view3Layer->numChildren(), 0) << "the snapshot and the lent backdrop went with it";
    // (The guide follows the resizes for the run: it goes first, and its listener with it.)
    rt::Singletons::drop<game::module::guide::GuideManager>();
    EXPECT_FALSE(dispatcher->hasEventListener(game::common::CommonNew::GAME_STAGE_RESIZE));
    // Enough time for the flash to have ended, then a resize and a click: the three things that
    // would still reach a box whose timer or listeners were left behind.
    advance(1000);
    setStageSize(800, 500);
    input().click(5, 5);
    EXPECT_TRUE(answers.empty());

    // The same listener check for a box that closes in the normal way, through clear and its hide
    // effect.
    auto closed = Alert::show(u"x");
    advance(400);
    closed->clear();
    advance(400);
    rt::Singletons::drop<game::module::guide::GuideManager>();
    EXPECT_FALSE(dispatcher->hasEventListener(game::common::CommonNew::GAME_STAGE_RESIZE))
        << "a closed alert no longer follows the resizes";
}

// ---- Alert2 -----------------------------------------------------------------------------------

class Alert2Test : public AlertTest {
protected:
    void SetUp() override {
        AlertTest::SetUp();
        // The checkbox takes its position from this layout text, which is why its x is expected to
        // be 30 later.
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parse(u"<GameUI><alert><isShowCheckBox><property>{\"x\": 30, \"y\": 150}</property></isShowCheckBox></alert></GameUI>");
    }
    // Sets the one key and type pair that the tests pass to Alert2::show, so the box finds the
    // setting under the same names.
    static void setAuto(bool on) {
        game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"fleet_enhance", u"levelUp", on);
    }
};

// Both boxes lie on the screen in each build, the app build with the scales the launcher gives
// its screen class (panels and tips at twice their size at most), and a tap at an OK button's
// point answers OK.
TEST_F(Alert2Test, BothBoxesLieOnTheScreenInEachBuildAndTakeATapOnOk) {
    for (bool appBuild : {false, true}) {
        SCOPED_TRACE(appBuild ? "app" : "web");
        if (appBuild) {
            app();
            game::common::AppConfig::panelMaxScale() = 2;
            game::common::AppConfig::tipScale() = 2;
        } else {
            web();
        }
        const rt::Rectangle screen(0, 0, stage()->stageWidth(), stage()->stageHeight());
        // Takes the bounds in stage coordinates, scale included. An edge that just touches the
        // screen's border still counts as inside, and since the screen starts at 0 its width and
        // height are also its right and bottom edges.
        const auto onScreen = [&](const rt::DisplayObject& d) {
            const rt::Rectangle b = d.getBounds(stage().get());
            return b.x >= screen.x && b.y >= screen.y && b.x + b.width <= screen.width && b.y + b.height <= screen.height;
        };
        answers.clear();
        auto alert = Alert::show(u"Sail now?", Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, recorder());
        auto two = Alert2::show(u"Buy a token?", Alert2::Flags{{Alert2::OK(), Alert2::CANCEL()}}, recorder());
        advance(400);
        for (const rt::Ref<rt::Sprite>& box : {rt::Ref<rt::Sprite>(alert), rt::Ref<rt::Sprite>(two)}) {
            SCOPED_TRACE(box->name().toUtf8());
            // The app build doubles the box, so 376 by 227 takes up 752 by 454, and every part
            // must still fit.
            EXPECT_EQ(box->scaleX(), appBuild ? 2 : 1);
            // The parts are checked one by one, and the backdrop is left out of the list.
            for (const char16_t* part : {u"bg", u"closeBtn", u"flagCont", u"text"}) {
                ASSERT_TRUE(box->getChildByName(part)) << rt::String(part).toUtf8();
                EXPECT_TRUE(onScreen(*box->getChildByName(part))) << rt::String(part).toUtf8();
            }
        }
        click(rt::as<Button>(two->flagCont()->getChildAt(0)));
        advance(400);  // the question's hide effect: it lies over the alert until then
        click(button(alert, 0));
        advance(400);
        EXPECT_EQ(answers, (std::vector<std::string>{"OK", "OK"}));
        // The run's single box is dropped, so the next build makes its own instead of reusing one
        // made for the web.
        rt::Singletons::drop<Alert2>();
    }
}

// With the setting on, show calls the handler itself before it returns, which is why no time is
// advanced before the answer is checked. The box is still created and returned, but never put on
// the layer.
TEST_F(Alert2Test, AnAutomaticSettingAnswersOkAtOnceAndShowsNothing) {
    setAuto(true);
    auto two = Alert2::show(u"Enhance for 10 gold?", Alert2::Flags{{Alert2::OK(), Alert2::CANCEL()}}, recorder(), true, 0,
                            u"alert3", u"", u"fleet_enhance", u"levelUp");
    EXPECT_EQ(answers, std::vector<std::string>{"OK"}) << "also on the very first call";
    EXPECT_EQ(two, Alert2::existing());
    EXPECT_EQ(ui->topLayer->numChildren(), 0);

    setAuto(false);
    // The same request with the setting off brings up the question, with an unticked checkbox, and
    // remembers the key and type it was asked for.
    two = Alert2::show(u"Enhance for 10 gold?", Alert2::Flags{{Alert2::OK(), Alert2::CANCEL()}}, recorder(), true, 0,
                       u"alert3", u"", u"fleet_enhance", u"levelUp");
    advance(400);
    EXPECT_TRUE(onTop(two));
    EXPECT_FALSE(two->isShowCheckBox->selected());
    EXPECT_EQ(two->isShowCheckBox->label(), u"Don't ask again");
    EXPECT_EQ(two->isShowCheckBox->x(), 30);
    EXPECT_EQ(Alert2::_key(), u"fleet_enhance");
    EXPECT_EQ(Alert2::_type(), u"levelUp");
    // Still the one answer from the automatic call: showing the question does not answer it.
    EXPECT_EQ(answers.size(), 1u);
    // Aims at the checkbox's skin rather than at the whole control, whose centre also depends on
    // its label.
    input().clickOn(*two->isShowCheckBox->upState());
    EXPECT_TRUE(two->isShowCheckBox->selected());
    click(two->getButtonByName(u"Cancel"));
    advance(400);
    EXPECT_EQ(answers, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_FALSE(two->parent());
    // The box was ticked and then cancelled, and the setting is still off.
    EXPECT_FALSE(game::module::gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(u"fleet_enhance", u"levelUp"))
        << "the box stores nothing";
}

TEST_F(Alert2Test, EachBoxKeepsItsOwnCodes) {
    Alert::OK() = u"Sail";
    auto two = Alert2::show(u"Buy a token?");
    advance(400);
    EXPECT_EQ(rt::as<Button>(two->flagCont()->getChildAt(0))->label(), u"OK") << "relabelling Alert's OK leaves Alert2's";
    // Changed while an alert is yet to be shown, to prove the separation in the other direction as
    // well.
    Alert2::OK() = u"Buy";
    auto one = Alert::show(u"Set sail?");
    advance(400);
    EXPECT_EQ(button(one, 0)->label(), u"Sail");
    click(button(one, 0));  // the alert on top is answered first; its answer keeps its codes
    advance(400);
    ASSERT_FALSE(one->parent());
    click(two->closeBtn());
    // Read straight after the click: the reload from the texts belongs to the cross, not to the
    // end of the hide effect.
    EXPECT_EQ(Alert2::OK(), u"OK");
    EXPECT_EQ(Alert::OK(), u"Sail") << "Alert2's cross reloads its own codes only";
}

TEST_F(Alert2Test, ASecondRequestShowsItsOwnTextAndAnswersItsOwnHandler) {
    std::vector<std::string> first, second;
    auto one = Alert2::show(u"Buy a token?", Alert2::Flags{{Alert2::OK(), Alert2::CANCEL()}},
                            [&](CloseEvent& e) { first.push_back(rt::toString(e.detail).toUtf8()); });
    advance(400);
    input().key(13);
    advance(400);
    EXPECT_EQ(first, std::vector<std::string>{"OK"});
    // The codes are in the reverse order and the default is 1, so Enter must answer OK. Had the
    // first request's default of 0 stayed, the answer would be Cancel.
    auto two = Alert2::show(u"Clear the cool-down?", Alert2::Flags{{Alert2::CANCEL(), Alert2::OK()}},
                            [&](CloseEvent& e) { second.push_back(rt::toString(e.detail).toUtf8()); }, true, 1);
    EXPECT_EQ(one, two) << "one box for the run";
    advance(400);
    EXPECT_EQ(two->text()->htmlText(), u"\n\nClear the cool-down?");
    EXPECT_EQ(two->flags(), (std::vector<rt::String>{u"Cancel", u"OK"}));
    input().key(13);  // the focus is the box again; the default is this request's
    advance(400);
    EXPECT_EQ(second, std::vector<std::string>{"OK"});
    // The first handler must not hear the second answer, though both requests used the same box.
    EXPECT_EQ(first, std::vector<std::string>{"OK"});
    Alert2::OK() = u"Buy";
    // A third request with the relabelled code, so the cross has something to restore.
    Alert2::show(u"x", Alert2::Flags{{Alert2::OK()}});
    advance(400);
    click(two->closeBtn());
    EXPECT_EQ(Alert2::OK(), u"OK");
    advance(400);
    EXPECT_FALSE(two->parent());
}

}  // namespace
