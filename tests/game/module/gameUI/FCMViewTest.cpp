// The anti-addiction form through the input driver: typing and submitting (empty fields too),
// the one form brought to the front, the inputs emptied at every opening and close, the
// platform page instead of the form (only a web address), close before any opening, and the
// identity values in no log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/events/login/LoginFCMEvent.h"
#include "game/module/gameUI/FCMView.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/InputDriver.h"
#include "rt/Navigate.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"

using game::common::CommonNew;
using game::events::login::LoginFCMEvent;
using game::module::gameUI::FCMView;

namespace {

// Runs the identity form the way a player would, by clicking and typing at screen paths, and
// records each LoginFCMEvent that reaches the main dispatcher. A submit sends both fields as they
// are and closes the form; closing empties them, so the next opening starts blank. The form is one
// shared instance that a second showPanel raises instead of duplicating. On one platform showPanel
// opens a browser page in place of the form, and then no instance is made.
static_assert(ClosedSingleton<FCMView>);

class FCMViewTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        web();
        // Each input is a clip with an editable field inside it, named inputTxet; that nested name
        // is the last part of the path typeInto() clicks.
        defineSymbols(R"([{"name": "fcm.Input", "kind": "MovieClip", "bounds": [0, 0, 180, 24], "children": [
                            {"name": "inputTxet", "type": "TextField", "input": true, "bounds": [4, 2, 172, 20]}]},
                          {"name": "fcm.Btn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]}])");
        setStyle("fcmButton", R"({"upSkin": "fcm.Btn$up", "overSkin": "fcm.Btn$over", "downSkin": "fcm.Btn$down"})");
        setText("110708", "Real name");
        setText("110709", "Submit");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><fcmWindow>
              <displayObject view="fcm.Input" name="truename" property='{"x": 150, "y": 100}'/>
              <displayObject view="fcm.Input" name="idcard" property='{"x": 150, "y": 150}'/>
              <button style="fcmButton" name="submitBtn" labelID="110709" property='{"x": 260, "y": 300}'/>
            </fcmWindow></GameUI>)");
        // Listening on the dispatcher instead of the form checks that the event really goes out to
        // the main module, with both values joined by a bar.
        const auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        _listeners.add(*main, LoginFCMEvent::EVENT_ID, [this](rt::Event& e) {
            auto& sent = static_cast<LoginFCMEvent&>(e);
            this->sent.push_back(sent.truename.toUtf8() + "|" + sent.idcard.toUtf8());
        });
        // Page openings are recorded globally, so leftovers from other tests are cleared first.
        rt::Navigation::clearRecords();
    }
    // The listener captures this fixture, so it is removed before the base class tears the rest
    // down.
    void TearDown() override {
        _listeners.clear();
        WindowFixture::TearDown();
    }
    // Half a second covers the opening. The expectation is not fatal, so the form is returned
    // either way and a null one would fail in the caller.
    rt::Ref<FCMView> opened() {
        FCMView::showPanel();
        advance(500);
        auto form = FCMView::existing();
        EXPECT_TRUE(form && form->isShow());
        return form;
    }
    // Being created is not enough: after a close the instance still exists but has no parent, and
    // that is what counts as off screen.
    bool onScreen() const {
        auto form = FCMView::existing();
        return form && form->parent() != nullptr;
    }
    // The click gives the field the focus, and the typed text then goes to whichever field has it;
    // without the click it would land elsewhere.
    void typeInto(const char16_t* box, const rt::String& text) {
        input().clickOn(rt::String(u"topLayer.fcmWindow.") + box + u".inputTxet");
        input().type(text);
    }
    std::vector<std::string> sent;

private:
    rt::Connections _listeners;
};

TEST_F(FCMViewTest, TheTypedNameAndNumberAreSentAndTheFormCloses) {
    const auto form = opened();
    typeInto(u"truename", u"Li Lei");
    typeInto(u"idcard", u"110105199001011234");
    input().clickOn(u"topLayer.fcmWindow.submitBtn");
    advance(500);
    EXPECT_EQ(sent, (std::vector<std::string>{"Li Lei|110105199001011234"}));
    EXPECT_FALSE(onScreen());
    // Every captured log line is searched for both values, since personal data must not be written
    // out by the submit or by anything it triggers.
    for (const std::string& line : logs()) {
        EXPECT_EQ(line.find("Li Lei"), std::string::npos) << line;
        EXPECT_EQ(line.find("110105199001011234"), std::string::npos) << line;
    }
    EXPECT_TRUE(form->truenameText->text().isEmpty()) << "emptied on close";
    EXPECT_TRUE(form->idcardText->text().isEmpty());
}

TEST_F(FCMViewTest, AnEmptySubmitSendsTwoEmptyTextsAndCloses) {
    // No field is required: the bar alone in the expected text stands for two empty values.
    opened();
    input().clickOn(u"topLayer.fcmWindow.submitBtn");
    advance(500);
    EXPECT_EQ(sent, (std::vector<std::string>{"|"}));
    EXPECT_FALSE(onScreen());
}

TEST_F(FCMViewTest, ShowingTwiceKeepsOneFormInFrontAndEveryOpeningStartsEmpty) {
    const auto form = opened();
    typeInto(u"truename", u"Han Meimei");
    // Another object is put on top first, so the second showPanel has to move the form and not
    // merely leave it where it was.
    ui->topLayer->addChild(rt::make<rt::Sprite>());
    FCMView::showPanel();
    advance(500);
    EXPECT_EQ(FCMView::existing(), form);
    // Counting the form among the layer's children would expose it being added twice.
    std::size_t forms = 0;
    for (int i = 0; i < ui->topLayer->numChildren(); ++i) forms += ui->topLayer->getChildAt(i) == form ? 1 : 0;
    EXPECT_EQ(forms, 1u);
    EXPECT_EQ(ui->topLayer->getChildAt(ui->topLayer->numChildren() - 1), form) << "in front";
    FCMView::close();
    advance(500);
    EXPECT_FALSE(onScreen());
    // The name typed before the close must not come back with the reopened form, although it is
    // the same instance.
    opened();
    EXPECT_TRUE(form->truenameText->text().isEmpty());
}

// Closing must not create the instance just to close it.
TEST_F(FCMViewTest, CloseBeforeAnyOpeningDoesNothing) {
    FCMView::close();
    EXPECT_FALSE(FCMView::existing());
}

TEST_F(FCMViewTest, OnBaiduThePlatformsPageOpensInsteadOnlyWhenItIsAWebAddress) {
    CommonNew::platform_name() = CommonNew::PLATFORM_BAIDU;
    struct Case {
        const char16_t* url;
        bool opens;
    };
    // The scheme test ignores case, as the "HTTP" row shows. An empty address, a script, a local
    // file and a host without a scheme are all refused.
    for (const Case& c : {Case{u"https://realname.example/page", true}, Case{u"HTTP://realname.example", true},
                          Case{u"", false}, Case{u"javascript:alert(1)", false}, Case{u"file:///etc/passwd", false},
                          Case{u"realname.example", false}}) {
        // Clearing per case makes the record count stand for this address alone: one when it
        // opens, none when refused.
        rt::Navigation::clearRecords();
        game::common::Config::getInstance()->realNameUrl = c.url;
        FCMView::showPanel();
        advance(500);
        EXPECT_FALSE(FCMView::existing()) << "no form on the platform";
        ASSERT_EQ(rt::Navigation::records().size(), c.opens ? 1u : 0u) << rt::String(c.url);
        if (c.opens) {
            EXPECT_EQ(rt::Navigation::records()[0].url, c.url);
            EXPECT_EQ(rt::Navigation::records()[0].window, u"_blank");
        }
    }
    // One log line for each of the four refused addresses, the empty one included.
    EXPECT_EQ(logsContaining("not a web address"), 4u);
}

}  // namespace
