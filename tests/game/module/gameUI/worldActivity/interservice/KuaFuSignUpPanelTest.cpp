// The contest's sign-up dialog: its two states (sign up for the sign-up gold; register the
// line-up again with a token or, without one, for the token's price after an alert), the
// disabled confirm below the required level, every filling setting the buttons and the token
// line for its own state, and the cancel button's registered line-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuResignEvent.h"
#include "game/events/kuafu/KuafuSignUpSendEvent.h"
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/kuafu/KuaFuGetSignupVo.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::gameUI::worldActivity::interservice::KuaFuSignUpPanel;
using game::vo::kuafu::KuaFuGetSignupVo;
namespace kuafu = game::events::kuafu;

// Drives the real dialog from JSON replies. show() stores the reply in the main model and opens
// the panel, clicks go through the input driver, and the two contest events are recorded as words
// in sent, so a test compares what was sent and how often.
class KuaFuSignUpPanelTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(
            uR"(<interServiceSignUp><text name="introText" property='{"x": 30, "y": 45, "width": 500, "height": 200}'/>
                <text name="updatetimeTxt" property='{"x": 30, "y": 300, "width": 500, "height": 20}'/></interServiceSignUp>)"));
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "buyButton",
                "defaultBtnStyle": "buyButton", "btnSpacing": 10, "flagY": 180})");
        // Each id gets its own short text, so a mismatch shows which id the panel used. {0} marks
        // where its value must land: with one token, "Tokens {0}" has to become "Tokens <font
        // color='#fa222c'>1</font>".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"3400002", "Sign up"}, {"3400003", "Again"}, {"3400004", "Tokens {0}"}, {"3400005", "Time {0}"},
                 {"3400027", "Line-up"}, {"3400035", "Pay {0}?"}, {"010301", "OK"}})
            setText(id, text);
        testsupport::JsonResource::install()->json[u"ShipsStaticData"] = testsupport::json("[]");
        auto game = rt::make<game::vo::main::WorldGameVO>();
        game->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
        game->info->introduction = u"<b>Contest</b>";
        game->info->time = u"10:00-12:00";
        main()->interServerGameSimpleVO(game);
        // The level the cases are measured against: require_level 20 leaves the confirm enabled
        // and 21 disables it, so the limit itself still counts as reached.
        role()->level = 20;
        // Both listeners are registered on the MAIN channel under this fixture and the name
        // "sent". TearDown has to use the same channel, owner and name to take them off again.
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        channel->addEventListener(kuafu::KuafuSignUpSendEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("signup"); });
        channel->addEventListener(kuafu::KuafuResignEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("resign"); });
    }
    // The listeners capture this fixture, so they must be gone before it is destroyed; otherwise a
    // later event on the shared channel would write into a dead object.
    void TearDown() override {
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        for (const auto* id : {kuafu::KuafuSignUpSendEvent::EVENT_ID, kuafu::KuafuResignEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Shows the dialog for a sign-up state as the reply of "kuafu/get" stores it.
    rt::Ref<KuaFuSignUpPanel> show(const std::string& reply) {
        // The model and the panel get the same object, so what the panel shows and what the model
        // holds cannot differ during a test.
        main()->interServerSignUpSimpleVO = KuaFuGetSignupVo::getInstanceByObject(testsupport::json(reply));
        KuaFuSignUpPanel::show(rt::Value(main()->interServerSignUpSimpleVO));
        // The clock is manual, so the opening finishes only when time is advanced; clicks come
        // after that.
        advance(1000);
        return KuaFuSignUpPanel::existing();
    }
    // Searches from the last child to the first and so returns the topmost alert, or null when
    // there is none. A caller that wants to know whether a click raised an alert compares the
    // results from before and after it.
    rt::Ref<game::components::Alert> lastAlert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    std::vector<std::string> sent;
};

TEST_F(KuaFuSignUpPanelTest, EachStateShowsItsButtonsGoldAndTokenLine) {
    // One reply and what the dialog must show and send for it. In sent, an empty list means that
    // the first click on the confirm, enabled or not, sends nothing.
    struct Case {
        const char* name;
        std::string reply;
        std::string okLabel;
        bool okEnabled;
        std::string tokenLine;  // "" hidden
        std::string gold;
        bool cancel;
        std::string alert;       // "" confirm sends at once
        std::vector<std::string> sent;
    };
    // The order matters, because neighbouring states differ: the token line and cancel button
    // shown by the first case must be hidden again by the second, and the confirm disabled by the
    // fourth must be enabled again by the fifth. A setting left over from the previous filling
    // would fail here.
    const std::vector<Case> cases = {
        {"signed up with a token", R"({"is_signup": true, "cd": {"kuafu_resign": {"tokens": 1, "token_price": 20}}})",
         "Again", true, "Tokens <font color='#fa222c'>1</font>", "0", true, "", {"resign"}},
        {"not signed up, whatever the gold", R"({"is_signup": false, "signup_golds": 500, "require_level": 20})",
         "Sign up", true, "", "500", false, "", {"signup"}},
        {"signed up without tokens", R"({"is_signup": true, "cd": {"kuafu_resign": {"tokens": 0, "token_price": 20}}})",
         "Again", true, "", "20", true, "Pay <font color='#fa222c'>20</font>?", {}},
        {"one level short", R"({"is_signup": false, "signup_golds": 50, "require_level": 21})", "Sign up", false, "", "50",
         false, "", {}},
        {"signed up again, at the level", R"({"is_signup": true, "require_level": 20, "cd": {"kuafu_resign": {"tokens": 2}}})",
         "Again", true, "Tokens <font color='#fa222c'>2</font>", "0", true, "", {"resign"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by all cases, so each starts from an empty one.
        sent.clear();
        const auto panel = show(c.reply);
        ASSERT_TRUE(panel && panel->isShow());
        EXPECT_EQ(panel->introText->htmlText(), u"<b>Contest</b>");
        EXPECT_EQ(panel->tipTextField->htmlText(), u"Time 10:00-12:00");
        EXPECT_TRUE(panel->tipTextField->visible());
        EXPECT_EQ(panel->okBtn->label().toUtf8(), c.okLabel);
        EXPECT_EQ(panel->okBtn->enabled(), c.okEnabled);
        EXPECT_EQ(panel->updatetimeTxt->visible(), !c.tokenLine.empty());
        if (!c.tokenLine.empty()) {
            EXPECT_EQ(panel->updatetimeTxt->htmlText().toUtf8(), c.tokenLine);
        }
        EXPECT_EQ(panel->goldText1->text().toUtf8(), c.gold);
        // The shown text and the number in usegold must agree. With a token the price is "0" even
        // though token_price is 20; without one it is that 20; before signing up it is
        // signup_golds, such as 500.
        EXPECT_EQ(std::to_string(panel->usegold), c.gold);
        EXPECT_EQ(panel->cancelBtn->visible(), c.cancel);
        if (c.cancel) {
            EXPECT_EQ(panel->cancelBtn->label(), u"Line-up");
        }
        // A disabled confirm leaves the dialog open, so the case closes it itself before the next
        // one, and skips the checks that expect the confirm to close it.
        if (!c.okEnabled) {
            input().clickOn(*panel->okBtn);
            EXPECT_EQ(sent, c.sent) << "a disabled confirm sends nothing";
            panel->closePanel();
            advance(1000);
            continue;
        }
        // Taken before the click, because an alert from earlier may still be in the layer; only a
        // different object afterwards counts as a new one.
        const auto before = lastAlert();
        input().clickOn(*panel->okBtn);
        advance(1000);
        EXPECT_FALSE(panel->isShow()) << "the dialog closes after the confirm";
        EXPECT_EQ(sent, c.sent);
        const auto alert = lastAlert();
        if (c.alert.empty()) {
            EXPECT_EQ(alert.get(), before.get()) << "no alert";
            continue;
        }
        ASSERT_TRUE(alert && alert != before);
        EXPECT_EQ(alert->message().toUtf8(), c.alert);
        EXPECT_EQ(alert->flags(), (std::vector<rt::String>{game::components::Alert::OK()})) << "OK only";
        // Its close cross sends nothing; a second alert's OK sends the re-registration.
        alert->clear();
        advance(1000);
        EXPECT_EQ(sent, c.sent);
        // The first confirm closed the dialog, so the same state is shown again. Nothing has been
        // sent up to here, so the single "resign" expected at the end can come only from the
        // second alert's OK.
        show(c.reply);
        input().clickOn(*KuaFuSignUpPanel::existing()->okBtn);
        advance(1000);
        const auto second = lastAlert();
        ASSERT_TRUE(second && second != alert);
        // The flags of the first alert were checked to be OK alone, so the first child of the
        // button container is taken as the OK button.
        const auto ok = rt::as<game::components::Button>(second->flagCont()->getChildAt(0));
        ASSERT_TRUE(ok);
        input().clickOn(*ok);
        advance(1000);
        EXPECT_EQ(sent, (std::vector<std::string>{"resign"}));
    }
}

TEST_F(KuaFuSignUpPanelTest, CancelShowsTheRegisteredLineUpAndAStateWithoutShipsKeepsTheEarlierOnes) {
    // The ships carry both a role_ship_id and a ship_id; the detail list is expected to hold the
    // former, "s1" and "s2", in the order of the reply.
    auto panel = show(R"({"is_signup": true, "formation_id": 3, "cd": {"kuafu_resign": {"tokens": 1}},
                          "formation_ships": [{"role_ship_id": "s1", "ship_id": 1}, {"role_ship_id": "s2", "ship_id": 2}]})");
    input().clickOn(*panel->cancelBtn);
    advance(1000);
    EXPECT_FALSE(panel->isShow());
    EXPECT_TRUE(testsupport::shipDetailOpen());
    EXPECT_EQ(testsupport::shipDetailList(), (std::vector<std::string>{"s1", "s2"}));

    // The two parts of the line-up are taken over separately: formation_id follows the new reply
    // from 3 to 4, while an empty formation_ships does not replace the two ships already held.
    panel = show(R"({"is_signup": true, "formation_id": 4, "cd": {"kuafu_resign": {"tokens": 1}}, "formation_ships": []})");
    input().clickOn(*panel->cancelBtn);
    advance(1000);
    EXPECT_EQ(testsupport::shipDetailList(), (std::vector<std::string>{"s1", "s2"})) << "the earlier ships stay";
    EXPECT_EQ(panel->formation_id, 4);
}

}  // namespace
