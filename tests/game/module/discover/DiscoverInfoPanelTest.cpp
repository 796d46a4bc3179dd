// The voyage outcome panel on the manual clock, shown as the home harbour's scene switch shows
// it after a voyage: the picture of each kind, the entry tween without input, the confirmation
// armed once (at the tween's end for an empty text, after the typing otherwise), one
// confirmation per show, the action of each kind (with the fallbacks that bring the interface
// back), the placement on a resize, and no stage listener left by a panel that goes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/MoveHtmlText.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/HtmlText.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/OpenerRecorder.h"

namespace {

using game::module::discover::DiscoverInfoPanel;
using game::module::mainHarbor::MainHarborManager;

class DiscoverInfoPanelTest : public WindowFixture {
protected:
    // The layout, symbols, alert style and link text are set before any voyage, because the panel
    // and the alert are built from them later, inside the tests. The base fixture has to be up
    // first, since the helpers used here are its own.
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_DISCOVER() = rt::XML::parse(uR"(<Discover><discoverInfoPanel>
            <infoTxt property='{"x":140,"y":330,"width":330}'/>
            <mouse view="test.ClickMouse" property='{"x":440,"y":400}'/>
            <textLink property='{"x":300,"y":415}'/>
          </discoverInfoPanel></Discover>)");
        defineSymbols(R"([{"name": "test.ClickMouse", "kind": "MovieClip", "bounds": [0, 0, 40, 40]},
            {"name": "al.Bg", "kind": "MovieClip", "bounds": [0, 0, 376, 227]},
            {"name": "al.Close", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]},
            {"name": "al.Ok${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]}])");
        // Needed by the one case that raises an alert, the unknown kind; its button style is
        // defined just below.
        setStyle("alert3", R"({"background": "al.Bg", "text": {"x": 20, "y": 40, "width": 336, "height": 120},
            "closeBtn": {"view": "al.Close", "property": {"x": 346, "y": 4}}, "okBtnStyle": "okButton", "flagY": 180})");
        setStyle("okButton", R"({"upSkin": "al.Ok$up", "overSkin": "al.Ok$over", "downSkin": "al.Ok$down"})");
        setText("201400", "Click to go on");
        main = game::model::MainModelLocator::getInstance()->main;
    }

    // A voyage's outcome reaches the panel through the scene switch (the fade-out's second).
    rt::Ref<DiscoverInfoPanel> voyage(const char16_t* event, const char16_t* detail = u"", const char16_t* battle = u"") {
        auto& locator = *game::model::MainModelLocator::getInstance();
        locator.discoverEvent = event;
        locator.discoverEventDetail = detail;
        locator.discoverBattleID = battle;
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR));
        // Cleared before the switch starts, so calls() afterwards sees this voyage only and the
        // loops can count from zero each round.
        testsupport::openerCalls().clear();
        MainHarborManager::getInstance()->onDisCover();
        // Past the fade-out's second but still early in the entry tween: 100 ms later the panel
        // reports Entering.
        advance(1100);
        return DiscoverInfoPanel::existing();
    }

    // Dispatched on the stage, where the armed panel keeps its click listener. The click therefore
    // does not depend on the panel's position or on its mouse flags.
    static void tap() {
        game::common::Common::ui()->stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }

    // Matches only at the start of a recorded call, so a name that appears among the arguments of
    // another call is not counted.
    static std::vector<std::string> calls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& call : testsupport::openerCalls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }

    // The first alert on the top layer, or null when there is none; the tests use the null as
    // proof that no alert was raised.
    rt::Ref<game::components::Alert> alert() const {
        for (std::int32_t i = 0; i < ui->topLayer->numChildren(); ++i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }

    // The same object the client works on: tests give it a run through uncharted and read back
    // oldScene.
    rt::Ref<game::vo::main::MainVO> main;
};

TEST_F(DiscoverInfoPanelTest, EachKindShowsItsPicture) {
    struct Case {
        const char16_t* event;
        const char* key;
    };
    // Nineteen kinds on eight pictures: four share the discovery picture, six have one of their
    // own name, and nine fall to EVENT_NONE. The last row is a kind the client has no picture for,
    // so it fixes the fallback.
    const std::vector<Case> cases = {
        {u"EVENT_BONUS", "EVENT_DISCOVER"},       {u"EVENT_TREASURE", "EVENT_DISCOVER"},
        {u"EVENT_GAME_BONUS", "EVENT_DISCOVER"},  {u"EVENT_MIRACLE", "EVENT_DISCOVER"},
        {u"EVENT_HARBOR", "EVENT_HARBOR"},        {u"EVENT_CHEST", "EVENT_CHEST"},
        {u"EVENT_BATTLE", "EVENT_BATTLE"},        {u"EVENT_UNCHARTED", "EVENT_UNCHARTED"},
        {u"EVENT_DISASTER", "EVENT_DISASTER"},    {u"EVENT_SPA", "EVENT_SPA"},
        {u"EVENT_TRAP", "EVENT_NONE"},            {u"EVENT_CD", "EVENT_NONE"},
        {u"EVENT_TOKEN", "EVENT_NONE"},           {u"EVENT_DAILY_TASK_TOKEN", "EVENT_NONE"},
        {u"EVENT_DAILY_TASK_REFRESH", "EVENT_NONE"}, {u"EVENT_SPECIALTIES_REFRESH", "EVENT_NONE"},
        {u"EVENT_PARTNER_REFRESH", "EVENT_NONE"}, {u"EVENT_STORY", "EVENT_NONE"},
        {u"EVENT_SOMETHING_NEW", "EVENT_NONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.event).toUtf8());
        const auto panel = voyage(c.event);
        ASSERT_TRUE(panel);
        // Checked twice, as the key alone and as the address the loader was given, so a right
        // mapping that is not used still fails.
        EXPECT_EQ(DiscoverInfoPanel::pictureKey(c.event), rt::String::fromUtf8(c.key));
        EXPECT_EQ(panel->imgLoad->url(), game::utils::ImgUrlUtil::getDiscoverPic(rt::String::fromUtf8(c.key)));
        EXPECT_EQ(panel->photoLoad->url(), game::utils::ImgUrlUtil::getGeneralPic(u"ch_pirates65X65"));
        // A scale of -1 mirrors the portrait horizontally.
        EXPECT_EQ(panel->photoLoad->scaleX(), -1);
        EXPECT_TRUE(panel->parent()) << "on the view-3 layer";
        // The panel is a singleton, so each round ends its tween, confirms and lets the closing
        // run out before the next voyage shows it again.
        advance(600);
        tap();
        advance(600);
    }
}

// The entry tween takes no input; an empty text arms at its end, a long one when its typing
// ends (or a tap finishes it); taps before arming do nothing, and a show confirms once.
TEST_F(DiscoverInfoPanelTest, TheConfirmationArmsOnceAndConfirmsOnce) {
    struct Case {
        const char* name;
        const char16_t* detail;
        bool tapWhileTyping;
    };
    // 74 characters, long enough to be still typing after the first checks.
    const char16_t* longText = u"The lookout sights a harbour beyond the reef, its lights low on the water.";
    for (const Case& c : std::vector<Case>{{"an empty text", u"", false},
                                           {"a long text typed out", longText, false},
                                           {"a long text finished by a tap", longText, true}}) {
        SCOPED_TRACE(c.name);
        const auto panel = voyage(u"EVENT_HARBOR", c.detail);
        ASSERT_TRUE(panel);
        advance(100);
        EXPECT_EQ(panel->state(), DiscoverInfoPanel::State::Entering);
        EXPECT_FALSE(panel->mouseEnabled());
        EXPECT_FALSE(panel->mouseChildren());
        // Arming has not happened yet, so this tap has to be lost; it must not be remembered and
        // confirm later.
        tap();
        EXPECT_TRUE(calls("showDiscover").empty()) << "a tap during the tween";
        // With the 100 ms above this makes 550 ms, enough for the tween to end and input to come
        // back.
        advance(450);
        EXPECT_TRUE(panel->mouseEnabled());
        // The tween has to stop on a whole pixel, since a fractional position would blur the text.
        EXPECT_EQ(panel->y(), std::round(panel->y()));
        const bool empty = rt::String(c.detail).isEmpty();
        // The three signs of readiness go together: the armed flag, the link text and the mouse
        // picture are all on for an empty text and all off while a long one is typed.
        EXPECT_EQ(panel->armed(), empty);
        EXPECT_EQ(panel->textLink->visible(), empty);
        EXPECT_EQ(panel->mouseClick()->visible(), empty);
        if (!empty) {
            advance(100);
            EXPECT_FALSE(panel->armed()) << "still typing";
            if (c.tapWhileTyping) {
                // While the text is typing, a tap has another meaning: it completes the text and
                // arms the panel, and a second tap is needed to confirm.
                tap();
                EXPECT_TRUE(panel->armed()) << "the tap finished the text";
                EXPECT_TRUE(calls("showDiscover").empty()) << "the finishing tap does not confirm";
            } else {
                // Allows 25 ms a character and two characters more: 25 * (74 + 2) = 1900 ms for
                // this text.
                advance(25.0 * (rt::String(longText).length() + 2));
                EXPECT_TRUE(panel->armed());
            }
            EXPECT_TRUE(panel->textLink->visible());
        }
        // The confirming tap. It disarms, hides both hints and takes the panel down at once, with
        // no clock step in between.
        tap();
        EXPECT_FALSE(panel->armed());
        EXPECT_FALSE(panel->textLink->visible());
        EXPECT_FALSE(panel->mouseClick()->visible());
        EXPECT_FALSE(panel->parent()) << "taken down";
        EXPECT_EQ(calls("showDiscover").size(), 1u);
        // One tap comes straight after the confirmation and one after 600 ms, so neither a
        // listener left behind nor a late re-arming can confirm a second time.
        tap();
        advance(600);
        tap();
        EXPECT_EQ(calls("showDiscover").size(), 1u) << "one confirmation per show";
    }
}

// What each kind leads to; the uncharted kind without its run and a kind the client does not
// know come back to the discovery scene too (the latter once its alert is answered).
TEST_F(DiscoverInfoPanelTest, TheConfirmationLeadsOnByKind) {
    struct Case {
        const char* name;
        const char16_t* event;
        bool run;  // MainVO.uncharted set
        std::vector<std::string> prefixes;  // opener calls expected, in order
        bool smallPanelHidden;
        bool alerted;
    };
    // The two uncharted rows differ only in whether a run exists: with it the uncharted scene
    // opens, without it the discovery scene does, and the small panel is hidden in both. The
    // unknown kind has markup in its name to show that the alert escapes it.
    const std::vector<Case> cases = {
        {"a harbour", u"EVENT_HARBOR", false, {"showDiscover"}, false, false},
        {"a trap", u"EVENT_TRAP", false, {"showDiscover"}, false, false},
        {"a story", u"EVENT_STORY", false, {"showDiscover"}, false, false},
        {"the uncharted waters with their run", u"EVENT_UNCHARTED", true, {"showUncharted"}, true, false},
        {"the uncharted waters without a run", u"EVENT_UNCHARTED", false, {"showDiscover"}, true, false},
        {"an unknown kind", u"EVENT_<b>NEW</b>", false, {"showDiscover"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the voyage and in each round, so a run from one case cannot leak into the
        // next.
        main->uncharted = c.run ? rt::make<game::vo::uncharted::UnchartedSimpleVO>() : nullptr;
        // Raised again each round, so a false afterwards was set by this case.
        MainHarborManager::getInstance()->isShowDiscoverSmallPanel = true;
        ASSERT_TRUE(voyage(c.event));
        advance(600);
        tap();
        const auto shown = alert();
        EXPECT_EQ(static_cast<bool>(shown), c.alerted);
        if (shown) {
            EXPECT_EQ(shown->message(), rt::HtmlText::escape(c.event)) << "the kind as plain text";
            // Without a close button the alert can be left only through its own button, which is
            // what brings the interface back.
            EXPECT_FALSE(shown->closeBtn() && shown->closeBtn()->visible()) << "answered with its button only";
            EXPECT_TRUE(calls("showDiscover").empty()) << "not before the answer";
            // Fatal, because the next line takes the first child as the answer button.
            ASSERT_GT(shown->flagCont()->numChildren(), 0);
            shown->flagCont()->getChildAt(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        }
        // Reduces the recorded calls to the names of the openers, in call order. showFight is in
        // the list although no case expects it, so a fight opened by mistake makes the comparison
        // fail.
        std::vector<std::string> seen;
        for (const auto& call : testsupport::openerCalls())
            for (const char* p : {"showDiscover", "showUncharted", "showFight"})
                if (call.rfind(p, 0) == 0) seen.push_back(p);
        EXPECT_EQ(seen, c.prefixes);
        EXPECT_EQ(!MainHarborManager::getInstance()->isShowDiscoverSmallPanel, c.smallPanelHidden);
        advance(600);
    }
    main->uncharted = nullptr;
}

// A battle is fetched by its id and played; leaving it returns to the discovery scene.
TEST_F(DiscoverInfoPanelTest, ABattleIsPlayedAndItsExitReturnsToTheDiscovery) {
    ASSERT_TRUE(voyage(u"EVENT_BATTLE", u"", u"b-77"));
    advance(600);
    tap();
    // Searched by the battle's id anywhere in the call, so the test does not depend on how the
    // opener is named or where the id stands among its arguments.
    std::vector<std::string> fights;
    for (const auto& call : testsupport::openerCalls())
        if (call.find("b-77") != std::string::npos) fights.push_back(call);
    EXPECT_EQ(fights.size(), 1u) << ::testing::PrintToString(testsupport::openerCalls());
    const auto& exit = game::model::FightModelLocator::getInstance()->exitFightFun;
    // Asserted before the call, because an empty function would throw.
    ASSERT_TRUE(exit);
    // Put to 0 so that the value read after exit() is the one it wrote.
    main->oldScene = 0;
    exit();
    EXPECT_EQ(main->oldScene, static_cast<std::int32_t>(game::common::SceneName::DISCOVER));
}

// A resize while the panel is up places it again; the stage listener goes with the panel's
// removal from the stage and with the panel itself, armed or not.
TEST_F(DiscoverInfoPanelTest, AResizePlacesThePanelAndNothingIsLeftBehind) {
    const auto stage = game::common::Common::ui()->stage();
    // The starting point for the later checks: a listener already present here would make each
    // "gone" check below meaningless.
    ASSERT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));
    auto panel = voyage(u"EVENT_HARBOR");
    ASSERT_TRUE(panel);
    advance(600);
    ASSERT_TRUE(panel->armed());
    EXPECT_TRUE(stage->hasEventListener(rt::MouseEvent::CLICK));
    setStageSize(1200, 800);
    game::common::CommonNew::commonEventDispatcher()->dispatchEvent(
        rt::make<rt::Event>(game::common::CommonNew::GAME_STAGE_RESIZE));
    // The panel is centred as a box of 524 by 449. An area 1200 wide gives x = (1200 - 524) / 2 =
    // 338. The area is read back rather than written as numbers, so the check holds however the
    // stage size is turned into it.
    EXPECT_EQ(panel->x(), (game::common::CommonNew::gameStageWidth() - 524) / 2);
    EXPECT_EQ(panel->y(), (game::common::CommonNew::gameStageHeight() - 449) / 2);

    // First way to go: taken off the stage while armed. The panel object still exists, so the
    // listener has to leave with the removal and not with the destructor.
    panel->parent()->removeChild(panel);
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK)) << "gone with the removal";
    tap();
    EXPECT_TRUE(calls("showDiscover").empty()) << "a removed panel confirms nothing";
    advance(600);

    // Taken down during its tween, it does not arm later.
    panel = voyage(u"EVENT_HARBOR");
    ASSERT_TRUE(panel);
    advance(100);
    panel->parent()->removeChild(panel);
    // Longer than the rest of the tween, so an end callback still pending would have armed the
    // panel by now and put its listener back.
    advance(600);
    EXPECT_EQ(panel->state(), DiscoverInfoPanel::State::Hidden);
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));
    advance(600);

    panel = voyage(u"EVENT_HARBOR");
    ASSERT_TRUE(panel);
    advance(600);
    ASSERT_TRUE(panel->armed());
    // Last way to go: destruction while armed. The singleton's reference, the parent's and the
    // local one are given up in turn, and the weak pointer then shows that no listener or timer
    // keeps the panel alive.
    rt::Singletons::drop<DiscoverInfoPanel>();
    std::weak_ptr<DiscoverInfoPanel> held = panel.shared();
    panel->parent()->removeChild(panel);
    panel = nullptr;
    EXPECT_TRUE(held.expired()) << "destroyed while armed";
    // existing() only looks and does not create, so it stays null after the drop.
    EXPECT_FALSE(DiscoverInfoPanel::existing());
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK)) << "gone with the panel";
    tap();
    EXPECT_TRUE(calls("showDiscover").empty());
}

}  // namespace
