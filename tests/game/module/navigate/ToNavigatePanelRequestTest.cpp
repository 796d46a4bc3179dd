// The voyage panel's "navigate/sail" over the wire for a voyage to another sea: the sailing check
// and then the voyage check, each answering as the player does (clears the cool-down, needs no
// clearing, refuses), and what reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowSkins.h"
#include "game/GameWiring.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/controls/NavigateController.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/mvc/control/FrontController.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Common;
using game::module::gameUI::BuyCDPanel;
using game::module::gameUI::BuyTokenPanel;
using game::module::gameUI::setting::AutoBuySettingManager;
using game::module::navigate::ToNavigatePanel;
using game::vo::main::CoolDownSimpleVO;

// How a check answers.
enum class Answer {
    Clear,      // its cool-down runs and the player agrees to clear it in the clear dialog
    AutoClear,  // the player lets the client clear it without asking (the auto-buy setting)
    NotNeeded,  // nothing blocks
    Refused,    // its dialog opens and the player cancels
};

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// Drives the client path from the panel's button to the server: the panel and the check dialogs
// are the client's own, and the fixture's server records what is sent. One test walks a table of
// answers on the same fixture, so prepare must reset whatever a previous row left behind.
class ToNavigatePanelRequestTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        testsupport::installPurchaseDialogs(uR"(
            <supplementCD><text name="topTitle"/><text name="goldText"/><text name="woringtxt"/></supplementCD>
            <supplementToken><text name="topTitle"/><text name="goldText"/></supplementToken>)");
        game::common::Constants::UIC_NAVIGATE() = rt::XML::parse(uR"(<Navigate><toNavigatePanel>
            <button style="tBtn" name="okBtn" labelID="010301" property='{"x": 96, "y": 180}'/>
            <button style="tBtn" name="cancelBtn" labelID="010302" property='{"x": 206, "y": 180}'/>
            <text style="gameTextField" name="nowharbor" property='{"x": 40, "y": 66, "width": 120, "height": 20}'/>
            <text style="gameTextField" name="toharbor" property='{"x": 226, "y": 66, "width": 120, "height": 20}'/>
            <checkBox1 property='{"x": 40, "y": 156}'/></toNavigatePanel></Navigate>)");
        Common::uid() = u"u42";
        auto role = rt::make<game::vo::main::RoleVO>();
        // At level 10 or below a voyage to a new harbour confirms itself without showing the
        // panel; 20 keeps the panel on screen so that okBtn can be clicked.
        role->level = 20;
        role->gold = 500;
        mainVO()->role(role);
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 1;
        // Home lies in the Mediterranean, so the target regions 9 and 10 both make it a voyage to
        // another sea, which runs the voyage check after the sailing check.
        home->region_id = Common::MEDITERRANEAN_REGION_ID;
        mainVO()->harbor(home);
        game::mvc::control::FrontController::install<game::controls::NavigateController>();
        server.setDefault("/navigate/sail", testsupport::GameReply().result().http());
    }
    // Sends the click straight to the button, without a hit test, so its place on screen does not
    // matter. On a null button the assertion ends this helper alone; the caller carries on with
    // its next statement.
    static void click(const rt::Ref<game::components::Button>& button) {
        ASSERT_TRUE(button);
        button->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // The cool-downs as the answers need them: a running sailing cool-down for a dialog, the
    // voyage tokens used up for the voyage check's dialog, the auto-buy settings.
    static void prepare(Answer navigate, Answer voyage) {
        const auto& coolDowns = game::model::MainModelLocator::getInstance()->coolDown;
        // Fresh records replace those of the previous row, so a cleared cool-down or a spent token
        // cannot carry over.
        coolDowns->navigate(rt::make<CoolDownSimpleVO>());
        coolDowns->navigate()->bound_time = 50;
        coolDowns->navigate()->second_price = 1000;
        // The sailing check blocks when the time left exceeds bound_time: 100 against 50 blocks, 0
        // does not. Clear, AutoClear and Refused start from the blocked state and differ in what
        // happens next.
        game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = navigate == Answer::NotNeeded ? 0 : 100;
        coolDowns->voyage(rt::make<CoolDownSimpleVO>());
        coolDowns->voyage()->token_total = 5;
        // No tokens left out of 5 makes the voyage check open its token dialog; with 3 left it
        // passes.
        coolDowns->voyage()->tokens = voyage == Answer::Refused ? 0 : 3;
        coolDowns->voyage()->token_price = 2;
        const auto settings = AutoBuySettingManager::getInstance();
        // Settings are written for every row, true or false, since the manager is shared and a
        // true left by one row would clear the next row's cool-down without a dialog.
        settings->setAutoSetting(u"navigate", AutoBuySettingManager::CD, navigate == Answer::AutoClear);
        // For the voyage check, Clear means the auto-buy setting and not a dialog: with 3 tokens
        // left nothing is asked, and the setting alone makes the check answer that clearing is
        // allowed.
        settings->setAutoSetting(u"voyage", AutoBuySettingManager::CD, voyage == Answer::Clear);
    }
};

TEST_F(ToNavigatePanelRequestTest, AVoyageToAnotherSeaClearsWhatEitherCheckCleared) {
    struct Case {
        const char* name;
        std::uint32_t region;
        Answer navigate, voyage;
        const char* sent;  // "navigate/sail"'s parameters, or nothing sent
    };
    const char* none = "no request to navigate/sail";
    // auto_cd is true when either check answered with a clearing: sailing not needed plus voyage
    // cleared still gives true. auto_token is true in both texts.
    const char* cleared = R"({"target_id":7,"auto_cd":true,"auto_token":true})";
    const char* plain = R"({"target_id":7,"auto_cd":false,"auto_token":true})";
    const std::vector<Case> cases = {
        {"North Sea: sailing cleared, voyage cleared", 9, Answer::Clear, Answer::Clear, cleared},
        {"North Sea: sailing cleared, voyage not needed", 9, Answer::Clear, Answer::NotNeeded, cleared},
        {"North Sea: sailing cleared, voyage refused", 9, Answer::Clear, Answer::Refused, none},
        {"North Sea: sailing cleared without asking, voyage not needed", 9, Answer::AutoClear, Answer::NotNeeded,
         cleared},
        {"North Sea: sailing not needed, voyage cleared", 9, Answer::NotNeeded, Answer::Clear, cleared},
        {"North Sea: sailing not needed, voyage not needed", 9, Answer::NotNeeded, Answer::NotNeeded, plain},
        {"North Sea: sailing not needed, voyage refused", 9, Answer::NotNeeded, Answer::Refused, none},
        {"North Sea: sailing refused, voyage cleared", 9, Answer::Refused, Answer::Clear, none},
        {"North Sea: sailing refused, voyage not needed", 9, Answer::Refused, Answer::NotNeeded, none},
        {"North Sea: sailing refused, voyage refused", 9, Answer::Refused, Answer::Refused, none},
        {"Africa: sailing cleared, voyage cleared", 10, Answer::Clear, Answer::Clear, cleared},
        {"Africa: sailing cleared, voyage not needed", 10, Answer::Clear, Answer::NotNeeded, cleared},
        {"Africa: sailing cleared, voyage refused", 10, Answer::Clear, Answer::Refused, none},
        {"Africa: sailing cleared without asking, voyage not needed", 10, Answer::AutoClear, Answer::NotNeeded,
         cleared},
        {"Africa: sailing not needed, voyage cleared", 10, Answer::NotNeeded, Answer::Clear, cleared},
        {"Africa: sailing not needed, voyage not needed", 10, Answer::NotNeeded, Answer::NotNeeded, plain},
        {"Africa: sailing not needed, voyage refused", 10, Answer::NotNeeded, Answer::Refused, none},
        {"Africa: sailing refused, voyage cleared", 10, Answer::Refused, Answer::Clear, none},
        {"Africa: sailing refused, voyage not needed", 10, Answer::Refused, Answer::NotNeeded, none},
        {"Africa: sailing refused, voyage refused", 10, Answer::Refused, Answer::Refused, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The one server counts requests across the rows, so this row's request shows as a rise
        // over this number.
        const std::size_t before = server.requestCount();
        clearCalls();
        prepare(c.navigate, c.voyage);
        auto target = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
        target->harbor_id = 7;
        target->region_id = c.region;
        ToNavigatePanel::showPanel(rt::Value(target));
        advance(600);
        const auto panel = ToNavigatePanel::existing();
        ASSERT_TRUE(panel && panel->isShow());
        click(panel->okBtn);
        // Clear and Refused both meet the dialog and differ in the button pressed. AutoClear and
        // NotNeeded go straight on to the voyage check.
        if (c.navigate == Answer::Clear || c.navigate == Answer::Refused) {
            const auto dialog = BuyCDPanel::existing();
            ASSERT_TRUE(dialog && dialog->isShow()) << "the sailing cool-down's clear dialog";
            EXPECT_EQ(dialog->value->cd_name, u"navigate");
            click(c.navigate == Answer::Clear ? dialog->okBtn : dialog->cancelBtn);
        }
        // The voyage check runs only after the sailing check has let the voyage through. For
        // Refused and Refused the first cancel ends it, so no token dialog is expected.
        if (c.navigate != Answer::Refused && c.voyage == Answer::Refused) {
            const auto dialog = BuyTokenPanel::existing();
            ASSERT_TRUE(dialog && dialog->isShow()) << "the voyage tokens' dialog";
            click(dialog->cancelBtn);
        }
        // Compares pointers, not text: the rows hold this same none pointer, so a row that sends
        // nothing is recognised by identity.
        if (c.sent != none) {
            EXPECT_TRUE(waitForCalls("reply"));
        }
        // A row that sends nothing has no reply to wait for; settling gives an unwanted request
        // time to reach the server before the count is compared.
        settle();
        EXPECT_EQ(server.requestCount() > before ? sentParameters("navigate/sail") : none, c.sent);
        EXPECT_EQ(panel->isShow(), c.sent == none) << "a refused check leaves the panel open";
        // A refused row leaves the panel open, so it is closed by hand, and the pause lets it go
        // before the next row calls showPanel.
        if (panel->isShow()) panel->backHandle();
        advance(1000);
    }
}

}  // namespace
