// The check before limited requests: which of the request (with its flag), the payment prompt,
// the token dialog, the clear-cool-down dialog and "CDError" each situation gives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/BuyPanelFixture.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/module/PayPanel.h"
#include "rt/InputDriver.h"
#include "rt/kit/GBox.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"
#include "support/TempDir.h"

namespace {

using game::common::CDRequestManager;
using game::module::PayPanel;
using game::module::gameUI::BuyCDPanel;
using game::module::gameUI::BuyTokenPanel;
using game::vo::main::CoolDownSimpleVO;

static_assert(ClosedSingleton<CDRequestManager>);
static_assert(ClosedSingleton<BuyTokenPanel>);
static_assert(ClosedSingleton<BuyCDPanel>);

// A null string prints as "null" and an empty one as nothing, so the expected texts below can tell
// the two apart.
std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

// The defaults describe tokens still in hand, so a case names only what it changes: {.tokens = 0}
// alone already means exhausted, with a total of 5 and a price of 2. Designated initialisers have
// to follow the order of the members here.
struct Figures {
    std::uint32_t bound_time = 0, tokens = 3, token_total = 5, token_price = 2;
};

rt::Ref<CoolDownSimpleVO> coolDown(const Figures& f) {
    auto cd = rt::make<CoolDownSimpleVO>();
    cd->bound_time = f.bound_time;
    cd->tokens = f.tokens;
    cd->token_total = f.token_total;
    cd->token_price = f.token_price;
    return cd;
}

class CDRequestManagerTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // Each text id stands for its own text, so the prompt's wording in an expected outcome
        // shows which ids were used and in what order, as in "200438\n200437".
        for (const char* id : {"200438", "200437", "3000130", "3000131"}) setText(id, id);
        // The auto-buy settings are the signed-in user's, in the local store.
        game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
        // Needed together with the service address: the store key is taken from the service host
        // and stays empty while no user is set, and setAutoOn() writes under that key and this
        // uid.
        game::common::Common::uid() = u"u42";
        // Recorded into the same list as the request, so their order shows in the outcome. The
        // owner and the name given here are what TearDown() uses to remove the listener.
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
            CDRequestManager::CD_ERROR, this, u"cdError", [this](rt::Event&) { outcome.push_back("CDError"); });
    }
    void TearDown() override {
        // The listener captures this, so it has to go while the fixture still exists.
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->removeEventListener(CDRequestManager::CD_ERROR,
                                                                                       this, u"cdError");
        BuyPanelFixture::TearDown();
    }

    // The returned callback notes the flag at the moment it is called, so a request sent within
    // the check stands in the list before anything describeDialogs() adds.
    CDRequestManager::RequestFun request() {
        return [this](bool autoCD) { outcome.push_back(std::string("request(") + (autoCD ? "true" : "false") + ")"); };
    }

    // Runs one check on fresh dialogs and tells what came of it; a payment prompt is then
    // confirmed.
    std::string check(const Figures& f, std::int32_t leftTime, const char16_t* cdName, bool isCheckToken = true) {
        outcome.clear();
        // The dialogs are singletons that last from case to case, and describeDialogs() reports
        // one whose value is set. Clearing value first keeps an earlier case's dialog out of this
        // outcome. Reaching for them here also creates them, so a test that checks exists() must
        // not come through check().
        BuyTokenPanel::getInstance()->value = nullptr;
        BuyCDPanel::getInstance()->value = nullptr;
        CDRequestManager::getInstance()->checkCDDO(u"Title", coolDown(f), leftTime, cdName, 7, request(),
                                                   isCheckToken);
        describeDialogs();
        std::string out;
        for (const auto& o : outcome) out += (out.empty() ? "" : " ") + o;
        return out;
    }

    // Adds to the outcome in a fixed order, prompt, token dialog, clear dialog, whatever order
    // they opened in. It also acts on two of them: it confirms the prompt and calls the clear
    // dialog's request, but leaves the token dialog unanswered.
    void describeDialogs() {
        advance(1000);
        if (const auto& pay = PayPanel::existing(); pay && pay->isShow()) {
            std::string lines;
            for (const auto* box : {&pay->line11HBox, &pay->line12HBox, &pay->line13HBox})
                lines += (*box)->visible() ? "1" : "0";
            // The last field has one digit per line box, 1 for visible: "100" is the first line
            // alone.
            outcome.push_back("pay(" + u8(pay->infoText->htmlText()) + "|" + u8(pay->goldText1->toolTip()) + "|" +
                              (pay->isShowCheckBox->visible() ? "box" : "no box") + "|" + lines + ")");
            outcome.push_back("confirm:");
            input().clickOn(*pay->okBtn);
            advance(1000);
        }
        if (auto& token = BuyTokenPanel::getInstance(); token->value) {
            const auto& e = *token->value;
            outcome.push_back("token(" + u8(e.showTitle) + "|" + u8(e.cd_name) + "|" + std::to_string(e.n) + "|" +
                              (token->data ? "context" : "no context") + ")");
        }
        if (auto& clear = BuyCDPanel::getInstance(); clear->value) {
            const auto& e = *clear->value;
            outcome.push_back("clear(" + u8(e.showTitle) + "|" + u8(e.cd_name) + "|" + std::to_string(e.leftTime) +
                              "|" + std::to_string(e.ordinal) + "|hasCD " + (clear->hasCD ? "true" : "false") +
                              "|requestHasCD " + (clear->requestHasCD ? "true" : "false") + ")");
            outcome.push_back("then:");
            // Calls the stored callback directly with the dialog's own hasCD, in place of a click,
            // which shows that the callback was handed over and that the flag reaches it.
            clear->requestFun(clear->hasCD);
        }
    }

    // The auto-buy settings that are on ("key_type"), all others off.
    static void setAutoOn(const std::set<std::string>& on) {
        using game::common::Common;
        // Wipes the whole "buy" module first, so a setting from the previous row can't leak into
        // this one. An entry is the kind plus "_token" or "_cd", for example "trade_token".
        game::utils::SharedObjectManager::clearModule(Common::sharedObjectKey(), Common::uid(), u"buy");
        for (const std::string& entry : on)
            game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"buy",
                                                    rt::String::fromUtf8(entry), rt::Value(true));
    }

    std::vector<std::string> outcome;
};

TEST_F(CDRequestManagerTest, TheCheckSendsAtOnceOrOpensOnePurchase) {
    const Figures exhausted{.bound_time = 60, .tokens = 0, .token_total = 5, .token_price = 2};
    // Also has 0 tokens, but with a total and a price of 0 the token part lets it through, which
    // leaves the bound of 60 to decide alone.
    const Figures noTokens{.bound_time = 60, .tokens = 0, .token_total = 0, .token_price = 0};
    struct Case {
        const char* name;
        Figures figures;
        std::int32_t leftTime;
        const char16_t* cdName;
        std::set<std::string> autoOn;
        bool isCheckToken;
        const char* outcome;
    };
    // For "trade" the rows fix two stages in order. Exhausted tokens that are for sale open the
    // token dialog, unless they are bought automatically, and the cool-down dialog stays shut.
    // Past that stage, the cool-down blocks when the time left is above 0 and not below the bound:
    // with a bound of 60, 59 passes and 60 blocks, while 0 against a bound of 0 passes. The
    // request gets true where a cool-down is cleared or the kind is "ship", "corps_props" or
    // "gold_route", and otherwise false.
    const std::vector<Case> cases = {
        {"nothing blocks", noTokens, 30, u"trade", {}, true, "request(false)"},
        {"tokens exhausted: the token dialog", exhausted, 0, u"trade", {}, true,
         "CDError token(Title|trade|1|context)"},
        {"tokens exhausted but not for sale: the cool-down decides",
         {.bound_time = 60, .tokens = 0, .token_total = 5, .token_price = 0}, 60, u"trade", {}, true,
         "CDError clear(Title|trade|60|7|hasCD true|requestHasCD true) then: request(true)"},
        {"tokens exhausted, no kind named", exhausted, 0, u"", {}, true, "request(false)"},
        {"the token part skipped", exhausted, 0, u"trade", {}, false, "request(false)"},
        {"tokens bought automatically", exhausted, 0, u"trade", {"trade_token"}, true, "request(false)"},
        {"tokens bought automatically, the cool-down still blocks", exhausted, 60, u"trade", {"trade_token"}, true,
         "CDError clear(Title|trade|60|7|hasCD true|requestHasCD true) then: request(true)"},
        {"time left equal to the bound blocks", noTokens, 60, u"trade", {}, true,
         "CDError clear(Title|trade|60|7|hasCD true|requestHasCD true) then: request(true)"},
        {"time left below the bound", noTokens, 59, u"trade", {}, true, "request(false)"},
        {"no time left with a bound of 0", {.bound_time = 0, .tokens = 0, .token_total = 0, .token_price = 0}, 0,
         u"trade", {}, true, "request(false)"},
        {"a negative time left", {.bound_time = 0, .tokens = 0, .token_total = 0, .token_price = 0}, -5, u"trade", {},
         true, "request(false)"},
        {"a negative time left against a bound", noTokens, -5, u"trade", {}, true, "request(false)"},
        {"ship tokens exhausted: the payment prompt", exhausted, 0, u"ship", {}, true,
         "pay(200438\n200437|2|no box|100) confirm: request(true)"},
        {"a running ship cool-down never blocks", noTokens, 600, u"ship", {}, true, "request(true)"},
        {"guild props exhausted: the prompt with the coloured price", exhausted, 0, u"corps_props", {}, true,
         "pay(3000130<font color='#ff1e00'>3000131</font>|2|no box|100) confirm: request(true)"},
        {"gold_route always asks for gold", noTokens, 0, u"gold_route", {}, true, "request(true)"},
        {"the cool-down cleared automatically", noTokens, 600, u"trade", {"trade_cd"}, true, "request(true)"},
        {"the automatic clearing of another kind", noTokens, 600, u"trade", {"sailor_cd"}, true,
         "CDError clear(Title|trade|600|7|hasCD true|requestHasCD true) then: request(true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAutoOn(c.autoOn);
        EXPECT_EQ(check(c.figures, c.leftTime, c.cdName, c.isCheckToken), c.outcome);
    }
}

TEST_F(CDRequestManagerTest, TheTokenDialogsSecondPassFromTheContextReachesTheCoolDown) {
    const Figures exhausted{.bound_time = 60, .tokens = 0, .token_total = 5, .token_price = 2};
    // Both stages would block here, since 90 is over the bound of 60, yet only the token dialog
    // opens.
    EXPECT_EQ(check(exhausted, 90, u"trade"), "CDError token(Title|trade|1|context)");
    auto& token = BuyTokenPanel::getInstance();
    const rt::Ref<rt::DynObject> context = token->data;
    ASSERT_TRUE(context);
    EXPECT_EQ(context->keys(), (std::vector<rt::String>{u"showTitle", u"coolDown", u"leftTime", u"cdName", u"ordinal",
                                                        u"requestFun", u"hasCD"}));
    EXPECT_EQ(context->get(u"coolDown").as<CoolDownSimpleVO>(), token->value->coolDown);
    EXPECT_TRUE(context->getBoolean(u"hasCD"));

    // What the dialog does after the purchase: the same check from the context, tokens skipped.
    outcome.clear();
    BuyTokenPanel::getInstance()->value = nullptr;
    // The callback sits in the context as an rt::Function, so the second pass wraps it in a lambda
    // that holds the reference and passes the flag on.
    auto fun = context->get(u"requestFun").as<rt::Function>();
    ASSERT_TRUE(fun);
    CDRequestManager::getInstance()->checkCDDO(
        context->getString(u"showTitle"), context->get(u"coolDown").as<CoolDownSimpleVO>(),
        static_cast<std::int32_t>(context->getNumber(u"leftTime")), context->getString(u"cdName"),
        static_cast<std::uint32_t>(context->getNumber(u"ordinal")), [fun](bool autoCD) { fun->call({autoCD}); },
        false);
    // The tokens still stand at 0, so without the false above the token dialog would open again;
    // with it the check goes on to 90 against 60 and the cool-down blocks.
    describeDialogs();
    EXPECT_EQ(outcome, (std::vector<std::string>{"CDError", "clear(Title|trade|90|7|hasCD true|requestHasCD true)",
                                                 "then:", "request(true)"}));
}

TEST_F(CDRequestManagerTest, ANullCoolDownOrRequestIsTheNullReferenceErrorBeforeAnythingOpens) {
    auto& manager = CDRequestManager::getInstance();
    EXPECT_THROW(manager->checkCDDO(u"Title", nullptr, 0, u"trade", 0, request()), rt::TypeError);
    // The figures describe a token purchase that would otherwise open its dialog, so the throw
    // shows that the callback is tested before any dialog is made.
    EXPECT_THROW(manager->checkCDDO(u"Title", coolDown({.tokens = 0}), 0, u"trade", 0, nullptr), rt::TypeError);
    EXPECT_TRUE(outcome.empty());
    // Holds only while nothing in this test calls getInstance() on the dialog, so check() can't be
    // used here.
    EXPECT_FALSE(BuyTokenPanel::exists());
    EXPECT_FALSE(PayPanel::existing());

    // Raised from a click (a task of the loop), the error is logged and the loop goes on.
    loop().post([&manager] { manager->checkCDDO(u"Title", nullptr, 0, u"trade", 0, nullptr); });
    advance(0);
    ASSERT_EQ(loopErrors().size(), 1u);
    EXPECT_NE(loopErrors()[0].find("null object reference"), std::string::npos) << loopErrors()[0];
}

}  // namespace
