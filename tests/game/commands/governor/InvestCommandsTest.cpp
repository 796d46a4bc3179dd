// The two investment requests against the scripted game server: their actions, channels and
// exact parameters (auto_token always true), and what each reply stores in the investment model,
// key by key, with the change notices it gives (none for an absent key or an unchanged value).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/controls/GovernorController.h"
#include "game/events/governor/GetInvestEvent.h"
#include "game/events/governor/InvestEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "game/vo/governor/ShareholderSimpleVO.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::events::governor::GetInvestEvent;
using game::events::governor::InvestEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::governor::InvestVO;
using testsupport::GameReply;

// Rank and equity are numbers here while coins and user_id are text. The cases send this same list
// twice, so the second "shareholders" notice can come only from a new map object, not from new
// contents.
const char* kThree = R"([{"rank":1,"nickname":"Ana","coins":"900000","equity":125,"user_id":"7"},
                         {"rank":2,"nickname":"Bo","coins":"5000","equity":30,"user_id":"8"},
                         {"rank":3,"nickname":"Cy","coins":"10","equity":0,"user_id":"9"}])";

class InvestCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture starts first, then the client is wired and the governor controller
    // installed, so that an event dispatched on MN_GOVERNOR finds its command. The listener then
    // records the property name of each change in the order it arrives.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        game::mvc::control::FrontController::install<game::controls::GovernorController>();
        invest = game::model::GovernorModelLocator::getInstance()->investVO;
        invest->addEventListener(u"change", this, u"notices", [this](rt::Event& e) {
            notices.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
        });
    }
    // The listener captures this fixture, so it is removed while the fixture is still whole. The
    // owner and the name must be the pair it was added with.
    void TearDown() override {
        invest->removeEventListener(u"change", this, u"notices");
        GameServerFixture::TearDown();
    }
    // Queues the reply before the event goes out, so the server has its answer ready when the
    // request arrives. The count of "reply" calls runs through the whole test, so the wait is for
    // the next one, not for one already seen. A failed ASSERT here leaves only this helper, not
    // the calling test.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_GOVERNOR, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    rt::Ref<InvestVO> invest;
    std::vector<std::string> notices;
    std::size_t handled = 0;
};

TEST_F(InvestCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    using game::common::ServiceList;
    EXPECT_EQ(ServiceList::GET_INVEST.channelText(), u"governor1");
    EXPECT_EQ(ServiceList::INVEST.channelText(), u"governor2");
    exchange("governor/get_invest", GameReply(), rt::make<GetInvestEvent>());
    EXPECT_EQ(server.requests().back().path, "/governor/get_invest");
    EXPECT_EQ(sentParameters(), "{}");
    // The event takes a harbor, an amount and the auto_cd flag. The auto_token in the expected
    // text is not among its arguments, and the third request shows that it stays true when auto_cd
    // changes.
    exchange("governor/invest", GameReply(), rt::make<InvestEvent>(7, 5000, false));
    EXPECT_EQ(server.requests().back().path, "/governor/invest");
    EXPECT_EQ(sentParameters(), R"({"harbor_id":7,"coins":5000,"auto_cd":false,"auto_token":true})");
    exchange("governor/invest", GameReply(), rt::make<InvestEvent>(7, 1, true));
    EXPECT_EQ(sentParameters(), R"({"harbor_id":7,"coins":1,"auto_cd":true,"auto_token":true})");
}

// The cases share one model and must run in this order. The second stores 40000, which is what
// makes the third silent, and the failure then offers 1 without replacing it.
TEST_F(InvestCommandsTest, EachReplyKeyReplacesItsPropertyAndOnlyThatOneIsAnnounced) {
    struct Case {
        const char* name;
        const char* action;
        GameReply reply;
        std::vector<std::string> notices;
    };
    const std::vector<Case> cases = {
        {"the whole data", "governor/get_invest",
         GameReply()
             .raw("max_coins", "50000")
             .raw("shareholders", kThree)
             .raw("harbor_economy", R"({"scale":3,"prosperity":450,"next_scale_prosperity":900})")
             .raw("investment", R"({"coins":12000,"reward_require":"3000","chest_id":0})"),
         {"max_coins", "shareholders", "harborEconomyVO", "investmentVO"}},
        {"only max_coins", "governor/invest", GameReply().raw("max_coins", "40000"), {"max_coins"}},
        {"the same max_coins", "governor/invest", GameReply().raw("max_coins", "40000"), {}},
        {"the same shareholders again: a new map", "governor/get_invest", GameReply().raw("shareholders", kThree),
         {"shareholders"}},
        {"shareholders not a list", "governor/get_invest", GameReply().raw("shareholders", R"({"rank":1})"), {}},
        {"a failure", "governor/invest",
         GameReply().raw("max_coins", "1").raw("shareholders", "[]").error("ERROR_TEST", "TIP", "no"), {}},
        {"no keys", "governor/get_invest", GameReply(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the notices of earlier cases would be compared again.
        notices.clear();
        // The event has to match the case's action, because the reply is queued under that action.
        // Its arguments play no part in what these checks read.
        if (std::string(c.action) == "governor/invest")
            exchange(c.action, c.reply, rt::make<InvestEvent>(1, 1, false));
        else
            exchange(c.action, c.reply, rt::make<GetInvestEvent>());
        EXPECT_EQ(notices, c.notices);
    }
    // Still the 40000 of the second case: the refused reply carried 1 and an empty shareholder
    // list, and neither was applied.
    EXPECT_EQ(invest->max_coins(), 40000u);
    ASSERT_TRUE(invest->shareholders());
    ASSERT_EQ(invest->shareholders()->length(), 3);
    // The map is keyed by rank: key 3 finds Cy, whose user_id is 9.
    const auto third = invest->shareholders()->getValueByKey(rt::Value(3)).as<game::vo::governor::ShareholderSimpleVO>();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->nickname, u"Cy");
    EXPECT_EQ(third->coins, u"10");
    // These came with the first case only, and no later reply had their keys, so they are still
    // held.
    EXPECT_EQ(invest->harborEconomyVO()->next_scale_prosperity, 900u);
    EXPECT_EQ(invest->investmentVO()->coins, 12000u);
    EXPECT_EQ(invest->investmentVO()->reward_require, u"3000");
}

TEST_F(InvestCommandsTest, EmptyAndPartialRecordsKeepTheirDefaults) {
    exchange("governor/get_invest",
             GameReply()
                 .raw("shareholders", "[]")
                 .raw("harbor_economy", R"({"scale":2,"prosperity":10})")
                 .raw("investment", R"({"coins":5,"chest_id":424242})"),
             rt::make<GetInvestEvent>());
    // The reply has no "max_coins", so no notice is given for it. The other three follow the same
    // order as in the full reply.
    EXPECT_EQ(notices, (std::vector<std::string>{"shareholders", "harborEconomyVO", "investmentVO"}));
    ASSERT_TRUE(invest->shareholders());
    EXPECT_EQ(invest->shareholders()->length(), 0) << "an empty list: a new empty map";
    // A field left out of a record reads as 0 for a number and as empty text for reward_require,
    // while the record itself is still stored and announced.
    EXPECT_EQ(invest->harborEconomyVO()->next_scale_prosperity, 0u);
    EXPECT_EQ(invest->investmentVO()->reward_require, u"");
    EXPECT_FALSE(invest->investmentVO()->chest()) << "a chest id the item table lacks";
}

}  // namespace
