// The role-creation screen through real input by name paths, on the manual clock, against the
// scripted game server: the draws and their checks, typed names, the submit and its replies.
#include "game/module/createRole/CreateRole.h"

#include <gtest/gtest.h>

#include <set>

#include "assets/SymbolRegistry.h"
#include "com/norrik/utils/MyRandom.h"
#include "game/GameWiring.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/ExternalInterface.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/PageRecorder.h"

namespace {

using game::common::AppConfig;
using game::common::CommonNew;
using game::module::createRole::CreateRole;
using testsupport::GameReply;

// Checked while compiling, so a change that breaks this property of the singleton stops the build
// before a single test runs.
static_assert(ClosedSingleton<CreateRole>);

std::string fileText(const std::filesystem::path& p) { return testsupport::readFileBytes(p); }

class CreateRoleTest : public testsupport::GameServerFixture {
protected:
    // The order matters: the base fixture comes up first, then the client wiring, then the
    // library, layout and names. The screen is not created until enter() calls
    // CreateRole::instance(), so it finds all of them in place.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        assets::SymbolRegistry::install();
        const auto content = testsupport::bundledContent();
        assets::SymbolRegistry::getInstance()->defineLibrary(
            u"CreateRoleView", u"CreateRoleView.swf", fileText(content / "assets/language/en/swf/CreateRoleView.swf"));
        game::common::Constants::UIC_CREATE_ROLE() =
            rt::XML::parseUtf8(fileText(content / "assets/xml/UIConfigs/CreateRole.xml"));
        auto res = testsupport::JsonResource::install();
        res->json[u"RoleNameStaticData"] = rt::JSON::parse(fileText(content / "static/nicknames.json"));
        // The nicknames are parsed a second time on purpose: this tree is separate from the one
        // handed to the resource, so what drawable() expects cannot change with what the client
        // does to its own.
        names = rt::JSON::parse(fileText(content / "static/nicknames.json"));
        // This text comes back in the alert that the rejected-name test expects.
        language["200701"] = "too short";
        // A fixed seed gives the same draws on each run. The tests still compare with the recorded
        // requests or the drawable() set, never with one particular name.
        com::norrik::utils::MyRandom::seed(7);
        // The game area is the stage, as the client's stage resize sets it (the screen centres on it).
        CommonNew::gameStageWidth() = rt::Stage::getInstance()->stageWidth();
        CommonNew::gameStageHeight() = rt::Stage::getInstance()->stageHeight();
    }

    // The screen on the stage, shown, its panel run to its rest (controls shown).
    void enter() {
        // Showing the screen starts a draw at once, which is why the tests queue their first
        // checkname reply before calling this. The fixture keeps its own reference, so the screen
        // outlives its removal from the stage.
        screen = CreateRole::instance();
        rt::Stage::getInstance()->addChild(screen);
        screen->show();
    }
    // Frames 2 to 36 are 35 frames, so 3000 ms is enough at 12 frames a second or faster (35 / 12
    // is about 2.9 s). Tests call it before they click a portrait or use the field.
    void toRest() { advance(3000); }  // "startup" plays 2 … 36 at the frame rate

    rt::InputDriver& input() { return rt::Stage::getInstance()->input(); }
    rt::Ref<rt::SimpleButton> button(const char16_t* name) {
        return rt::as<rt::SimpleButton>(screen->inputName()->getChildByName(name));
    }
    rt::Ref<rt::TextField> field() { return rt::as<rt::TextField>(screen->inputName()->getChildByName(u"inputText")); }
    // A draw is recognised by both buttons being off, and its end by both being on. drawing() and
    // idle() are not opposites: with one button on and the other off, both return false, so a
    // half-restored panel passes as neither.
    bool drawing() { return !button(u"changeNameBtn")->mouseEnabled() && !button(u"submitBtn")->mouseEnabled(); }
    bool idle() { return button(u"changeNameBtn")->mouseEnabled() && button(u"submitBtn")->mouseEnabled(); }
    // The ASSERT leaves this helper only. After a timeout the failure is recorded and the calling
    // test still runs its next lines.
    void waitIdle() { ASSERT_TRUE(runUntil([this] { return idle(); })); }

    // Returns one entry for each request to that path, in the order received. A body that is no
    // JSON object adds an empty string instead of being skipped, so the size is a true request
    // count even where no nickname is sent.
    std::vector<std::string> sent(const std::string& action) {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.path == "/" + action) out.push_back(r.json().as<rt::DynObject>() ? rt::toString(
                r.json().as<rt::DynObject>()->get(u"nickname")).toUtf8() : "");
        return out;
    }
    // Every name + surname of a gender.
    std::set<std::string> drawable(const char16_t* gender) {
        // Given name and surname are joined with no separator, as the field shows them. Two given
        // names and three surnames make up to six entries; equal joins fall together in the set.
        std::set<std::string> out;
        auto g = names.as<rt::DynObject>()->getAs<rt::DynObject>(gender);
        auto given = g->getAs<rt::Array>(u"names");
        auto sur = g->getAs<rt::Array>(u"surnames");
        for (std::size_t i = 0; i < given->length(); ++i)
            for (std::size_t j = 0; j < sur->length(); ++j)
                out.insert((rt::toString(given->get(i)) + rt::toString(sur->get(j))).toUtf8());
        return out;
    }
    // The click selects the old name, so the typed text replaces it instead of being added to it.
    // Dropping the focus afterwards ends the edit, and the tests read sieveName() only after that.
    void typeName(const rt::String& text) {
        input().clickOn(u"createRole.inputName.inputText");  // focus in, whole text selected
        input().type(text);
        // The focus leaves the field (only text fields take it on a click in this runtime).
        rt::Stage::getInstance()->setFocus(nullptr);
    }
    // The selected portrait is the one that no longer acts as a button. With none selected this
    // gives a null reference, held in a static so that it outlives the call; a caller that
    // dereferences it has to know first that one is selected.
    const rt::Ref<rt::MovieClip>& selected() {
        for (const auto& r : screen->roles())
            if (!r->buttonMode()) return r;
        static rt::Ref<rt::MovieClip> none;
        return none;
    }

    rt::Value names;
    rt::Ref<CreateRole> screen;
};

TEST_F(CreateRoleTest, EnteringSelectsOnePortraitAndDrawsAFreeName) {
    replyTo("login/checkname", GameReply());  // no is_exists: the draw ends
    enter();
    int selectedCount = 0;
    for (const auto& r : screen->roles()) {
        const bool isSelected = !r->buttonMode();
        selectedCount += isSelected;
        EXPECT_EQ(r->filters()->length(), isSelected ? 0u : 1u);  // grey unless selected
    }
    // Fatal, because the next line dereferences selected(), which is null if the count is zero.
    ASSERT_EQ(selectedCount, 1);
    EXPECT_EQ(rt::toString(rt::getProperty(*selected(), u"header")), screen->header());
    EXPECT_TRUE(drawing());
    waitIdle();
    ASSERT_EQ(sent("login/checkname").size(), 1u);
    EXPECT_EQ(field()->text().toUtf8(), sent("login/checkname")[0]);
    // The gender flag picks the list: true means the name must be in the female set, false in the
    // male one.
    EXPECT_TRUE(drawable(screen->nameFOrM() ? u"female" : u"male").count(sent("login/checkname")[0]));
}

TEST_F(CreateRoleTest, ElevenTakenAnswersKeepTheEleventhName) {
    // Twelve "taken" answers are queued and only eleven may be used, so the spare one shows that
    // the screen itself stops asking, not that the replies ran out. The first draw and ten more
    // make the eleven.
    for (int i = 0; i < 12; ++i) replyTo("login/checkname", GameReply().raw("is_exists", "true"));
    enter();
    waitIdle();
    auto checks = sent("login/checkname");
    ASSERT_EQ(checks.size(), 11u);
    EXPECT_EQ(field()->text().toUtf8(), checks.back());
}

TEST_F(CreateRoleTest, AFemalePortraitDrawsFemaleNamesAndATypedNameSurvivesAPortraitClick) {
    // One reply for each draw below: on entering, on the click on roleId3, on the change button
    // and on roleId5. The clicks on roleId1 and roleId2 take none, since a typed name is kept.
    for (int i = 0; i < 4; ++i) replyTo("login/checkname", GameReply());
    enter();
    waitIdle();
    toRest();
    input().clickOn(u"createRole.inputName.kkk.roleId3");
    EXPECT_TRUE(drawing());
    waitIdle();
    EXPECT_EQ(screen->header(), u"ch_majorfemale1");
    EXPECT_TRUE(screen->nameFOrM());
    ASSERT_EQ(sent("login/checkname").size(), 2u);
    EXPECT_TRUE(drawable(u"female").count(field()->text().toUtf8())) << field()->text().toUtf8();

    typeName(u"Seaman");
    EXPECT_TRUE(screen->sieveName());
    // The typed name stays although the portrait changes from female to male: header follows the
    // click, the field does not.
    input().clickOn(u"createRole.inputName.kkk.roleId1");
    EXPECT_EQ(field()->text(), u"Seaman");
    EXPECT_EQ(screen->header(), u"ch_majormale1");
    EXPECT_EQ(sent("login/checkname").size(), 2u);  // no draw

    // Typing back exactly what the field held on focus-in counts as not typed.
    input().clickOn(u"createRole.inputName.kkk.roleId2");  // still typed: kept
    EXPECT_EQ(field()->text(), u"Seaman");
    input().clickOn(u"createRole.inputName.changeNameBtn");  // the button discards it
    waitIdle();
    const rt::String drawn = field()->text();
    typeName(drawn);
    EXPECT_FALSE(screen->sieveName());
    // With the typed flag down again, a portrait click draws as it did before anything was typed.
    input().clickOn(u"createRole.inputName.kkk.roleId5");
    EXPECT_TRUE(drawing());
}

TEST_F(CreateRoleTest, ARejectedNameShowsTheAlertAndSendsNothing) {
    replyTo("login/checkname", GameReply());
    enter();
    waitIdle();
    toRest();
    typeName(u"ab");
    input().clickOn(u"createRole.inputName.submitBtn");
    EXPECT_EQ(callsNamed("alert.show"), (std::vector<std::string>{"alert.show:too short|OK|true|alert3"}));
    // Time for a request to reach the server, so that the empty list below means none was sent.
    settle();
    EXPECT_TRUE(sent("login/create").empty());
    EXPECT_EQ(field()->text(), u"ab");
}

TEST_F(CreateRoleTest, AnAcceptedNameIsCreatedWithThePortraitsGenderThenTheGameIsEntered) {
    AppConfig::isApp() = false;  // the page is told in the web build
    replyTo("login/checkname", GameReply());
    replyTo("login/checkname", GameReply());
    replyTo("login/create", GameReply());
    enter();
    waitIdle();
    toRest();
    // This portrait click starts a draw of its own and uses the second checkname reply. Waiting
    // for it to end matters, as the submit button is off during a draw.
    input().clickOn(u"createRole.inputName.kkk.roleId6");
    waitIdle();
    typeName(u"Seaman");
    input().clickOn(u"createRole.inputName.submitBtn");
    ASSERT_TRUE(runUntil([this] { return screen->inputName()->currentFrame() >= 44; }));
    EXPECT_EQ(sentParameters(), R"({"nickname":"Seaman","header":"ch_majormale3","gender":"male"})");
    settle();
    // The acceptance alone must not enter the game. The clock is manual, so the delay cannot run
    // out before the advance below.
    EXPECT_TRUE(sent("login/getlogininfo").empty()) << "not before the delay";
    advance(CreateRole::NEXT_DELAY_MS);
    // The delay only starts the request; runUntil then lets it arrive at the server.
    EXPECT_TRUE(runUntil([this] { return sent("login/getlogininfo").size() == 1; })) << "the game is entered";
    bool told = false;
    for (const auto& c : testsupport::pageCalls()) told = told || c.functionName == u"bmg_create_role";
    EXPECT_TRUE(told);
}

TEST_F(CreateRoleTest, ANameTakenAtCreationStartsACheckedDrawOfThePortraitsGender) {
    replyTo("login/checkname", GameReply());
    replyTo("login/checkname", GameReply());
    replyTo("login/create", GameReply().error("ERROR_ROLE_NAME_ALREADY_EXISTS", "login/create", "taken"));
    // The third check belongs to the draw that follows the refused creation; the first two go to
    // entering and to the click on roleId4.
    replyTo("login/checkname", GameReply());
    enter();
    waitIdle();
    toRest();
    input().clickOn(u"createRole.inputName.kkk.roleId4");
    waitIdle();
    typeName(u"Taken");
    input().clickOn(u"createRole.inputName.submitBtn");
    ASSERT_TRUE(runUntil([this] { return sent("login/checkname").size() == 3; }));
    waitIdle();
    // The refused name was typed, yet it is replaced, and by a female name, since roleId4 is the
    // portrait in force.
    EXPECT_TRUE(drawable(u"female").count(sent("login/checkname")[2]));
    EXPECT_EQ(field()->text().toUtf8(), sent("login/checkname")[2]);
    // The full delay passes after the refusal, so a game entry wrongly scheduled by it would show
    // up here.
    advance(CreateRole::NEXT_DELAY_MS);
    settle();
    EXPECT_TRUE(sent("login/getlogininfo").empty()) << "the game is not entered";
}

TEST_F(CreateRoleTest, ACheckThatNeverAnswersEndsTheDrawAfterTenSeconds) {
    // The connection closes without an answer, so only the time limit can end this draw.
    replyTo("login/checkname", testsupport::HttpReply::closeBeforeHeaders());
    enter();
    settle();
    EXPECT_TRUE(drawing());
    const rt::String last = rt::String::fromUtf8(sent("login/checkname").at(0));
    // The two steps lie on either side of the limit: 200 ms short of it the buttons are still off,
    // and 300 ms later, 100 ms past it, they are on again. The last name drawn stays in the field,
    // although it was never confirmed as free.
    advance(CreateRole::DRAW_LIMIT_MS - 200);
    EXPECT_TRUE(drawing());
    advance(300);
    EXPECT_TRUE(idle());
    EXPECT_EQ(field()->text(), last);
}

TEST_F(CreateRoleTest, AResizeRecentresTheScreen) {
    replyTo("login/checkname", GameReply());
    enter();
    waitIdle();
    // The event carries no sizes, so each case sets the new ones before it calls this.
    auto resize = [] {
        CommonNew::commonEventDispatcher()->dispatchEvent(rt::make<rt::Event>(CommonNew::GAME_STAGE_RESIZE));
    };
    // In the app build the area comes from the APP_STAGE values and the offsets 300 and 38 grow
    // with the loading scale. Further down, the web build takes gameStageWidth and gameStageHeight
    // instead.
    AppConfig::isApp() = true;
    AppConfig::APP_STAGE_WIDTH() = 1600;
    AppConfig::APP_STAGE_HEIGHT() = 900;
    resize();
    const double scale = AppConfig::APP_LOADING_SCALE();
    EXPECT_DOUBLE_EQ(screen->x(), (1600 - screen->inputName()->width()) / 2 - 300 * scale);
    EXPECT_DOUBLE_EQ(screen->y(), (900 - screen->inputName()->height()) / 2 - 38 * scale);
    AppConfig::isApp() = false;
    CommonNew::gameStageWidth() = 1200;
    CommonNew::gameStageHeight() = 700;
    resize();
    EXPECT_DOUBLE_EQ(screen->x(), 100);
    EXPECT_DOUBLE_EQ(screen->y(), 68);
    // Off the stage it no longer follows.
    rt::Stage::getInstance()->removeChild(screen);
    // A screen that still listened would move, as the area is 800 wider than at the last
    // placement.
    CommonNew::gameStageWidth() = 2000;
    resize();
    EXPECT_DOUBLE_EQ(screen->x(), 100);
}

TEST_F(CreateRoleTest, DestroyedWhileItsStageListenerIsRegisteredIsHarmless) {
    replyTo("login/checkname", GameReply());
    enter();
    // Taken before the reset, so the event below goes to the very dispatcher the screen registered
    // with.
    auto dispatcher = CommonNew::commonEventDispatcher();
    std::weak_ptr<CreateRole> gone = screen.shared();
    // The test's own reference goes first; otherwise the reset could not destroy the screen and
    // gone would not expire.
    screen.reset();
    rt::Singletons::reset();
    EXPECT_TRUE(gone.expired());
    // There is nothing to compare here: the test passes if the dispatch does not call into the
    // destroyed screen.
    dispatcher->dispatchEvent(rt::make<rt::Event>(CommonNew::GAME_STAGE_RESIZE));
}

}  // namespace
