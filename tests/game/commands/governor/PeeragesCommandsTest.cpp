// The five peerage requests against the scripted game server: their actions, channels and exact
// parameters, the keys each reply applies (in order, with the refresh signal after the promotion
// flag and the salary seconds), and the salary refused past its limit: confirmed it goes again
// with ignore_acquire_warn true, cancelled it sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/controls/GovernorController.h"
#include "game/events/governor/GetPeeragesEvent.h"
#include "game/events/governor/PeerageSalaryEvent.h"
#include "game/events/governor/PeeragesEntertainEvent.h"
#include "game/events/governor/PeeragesPromoteEvent.h"
#include "game/events/governor/PeeragesReportEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/governor/PeeragesReportVO.h"
#include "game/vo/governor/PeeragesVO.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEventDispatcher;
using game::vo::governor::PeeragesVO;
using testsupport::GameReply;
namespace ev = game::events::governor;

class PeeragesCommandsTest : public testsupport::GameServerFixture {
protected:
    // The listener goes on after the client is wired and the controller installed. It writes down
    // the name of each change, so a case can check both which properties were announced and in
    // what order.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        game::mvc::control::FrontController::install<game::controls::GovernorController>();
        peerages = game::model::GovernorModelLocator::getInstance()->peeragesVO;
        peerages->addEventListener(u"change", this, u"notices", [this](rt::Event& e) {
            const auto name = static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8();
            // The refresh signal records the flags as a bound view reads them.
            notices.push_back(name == "salaryUpdate"
                                  ? name + (peerages->is_allow_promote ? "+promote" : "") +
                                        (peerages->is_story_complete ? "+story" : "")
                                  : name);
        });
    }
    // The listener holds a pointer to this fixture and is taken off by the same owner and name
    // before the base class tears down.
    void TearDown() override {
        peerages->removeEventListener(u"change", this, u"notices");
        GameServerFixture::TearDown();
    }
    // One call covers one request and one handled reply, which keeps the handled count in step
    // with the recorded "reply" calls. A request sent around this helper must be waited for
    // separately.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_GOVERNOR, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    rt::Ref<PeeragesVO> peerages;
    std::vector<std::string> notices;
    std::size_t handled = 0;
};

TEST_F(PeeragesCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    struct Case {
        const char* action;
        const char16_t* channel;
        rt::Ref<game::mvc::control::MvcEvent> event;
        const char* parameters;
    };
    using game::common::ServiceList;
    // The channel is read from the service record, while the action and parameters are literals to
    // be compared with what the server received. Three of the five requests carry no parameters
    // and must send an empty object.
    const std::vector<Case> cases = {
        {"governor/peerages", ServiceList::GET_PEERAGES.channel, rt::make<ev::GetPeeragesEvent>(), "{}"},
        {"governor/promote", ServiceList::PEERAGES_PROMOTE.channel, rt::make<ev::PeeragesPromoteEvent>(), "{}"},
        {"governor/salary", ServiceList::PEERAGES_SALARY.channel, rt::make<ev::PeerageSalaryEvent>(false),
         R"({"ignore_acquire_warn":false})"},
        {"governor/report", ServiceList::PEERAGES_REPORT.channel, rt::make<ev::PeeragesReportEvent>(3, true),
         R"({"report_id":3,"auto_cd":true})"},
        {"governor/entertain", ServiceList::PEERAGES_ENTERTAIN.channel, rt::make<ev::PeeragesEntertainEvent>(), "{}"},
    };
    // Matched to the cases by index, so a new case needs its channel at the same position.
    const std::vector<std::string> channels = {"governor5", "governor6", "governor7", "governor8", "governor9"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.action);
        EXPECT_EQ(rt::String(c.channel).toUtf8(), channels[i]);
        exchange(c.action, GameReply(), c.event);
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
    }
}

TEST_F(PeeragesCommandsTest, EachReplyAppliesItsKeysAndRaisesTheRefreshSignalAfterTheFlags) {
    struct Case {
        const char* name;
        const char* action;
        GameReply reply;
        std::vector<std::string> notices;
    };
    // Four rows with three ids, since 2 comes twice. The first case only needs the map to be
    // announced; how the repeated id is stored has its own test below.
    const char* types = R"([{"report_id":1,"require_military":0,"reputation":10},{"report_id":2,"reputation":20},
                            {"report_id":2,"reputation":25},{"report_id":4,"reputation":40}])";
    // State carries over from case to case. The story flag is set once in the first case and no
    // later reply changes it, so "+story" appears in each later refresh, while "+promote" goes
    // when the third case clears the flag and returns with the promotion. The order of the notices
    // belongs to the command: the promotion reply lists report_types before report_left_seconds,
    // yet the seconds are announced first.
    const std::vector<Case> cases = {
        {"the whole state", "governor/peerages",
         GameReply()
             .raw("is_allow_promote", "true")
             .raw("is_story_complete", "true")
             .raw("report_left_seconds", "30")
             .raw("salary_left_seconds", "100")
             .raw("entertain_golds", "20")
             .raw("entertain_reputation", "500")
             .raw("report_types", types),
         {"report_left_seconds", "salary_left_seconds", "entertain_golds", "entertain_reputation",
          "peeragesReportHashMap", "salaryUpdate+promote+story"}},
        {"only the entertainment price: no refresh", "governor/peerages", GameReply().raw("entertain_golds", "30"),
         {"entertain_golds"}},
        {"the flag alone still refreshes", "governor/peerages", GameReply().raw("is_allow_promote", "false"),
         {"salaryUpdate+story"}},
        {"the same salary seconds: no notice, a refresh", "governor/salary", GameReply().raw("salary_left_seconds", "100"),
         {"salaryUpdate+story"}},
        {"a promotion", "governor/promote",
         GameReply().raw("is_allow_promote", "true").raw("report_types", "[]").raw("report_left_seconds", "5"),
         {"salaryUpdate+promote+story", "report_left_seconds", "peeragesReportHashMap"}},
        {"a report types value that is no list", "governor/report", GameReply().raw("report_types", R"({"a":1})"), {}},
        {"the entertainment touches nothing else", "governor/entertain",
         GameReply().raw("entertain_golds", "40").raw("salary_left_seconds", "0").raw("is_allow_promote", "false"),
         {"entertain_golds"}},
        {"a failure", "governor/peerages", GameReply().raw("entertain_golds", "99").error("ERROR_TEST", "TIP", "no"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        const std::string a = c.action;
        // The event is chosen by action so that it draws the reply queued for this case. The final
        // branch takes what is left, so a case with another action would need a branch of its own.
        rt::Ref<game::mvc::control::MvcEvent> e;
        if (a == "governor/peerages") e = rt::make<ev::GetPeeragesEvent>();
        else if (a == "governor/salary") e = rt::make<ev::PeerageSalaryEvent>();
        else if (a == "governor/promote") e = rt::make<ev::PeeragesPromoteEvent>();
        else if (a == "governor/report") e = rt::make<ev::PeeragesReportEvent>(1, false);
        else e = rt::make<ev::PeeragesEntertainEvent>();
        exchange(c.action, c.reply, e);
        EXPECT_EQ(notices, c.notices);
    }
    // The last applied price: 20, then 30, then 40 from the entertainment. The failed reply's 99
    // is not stored.
    EXPECT_EQ(peerages->entertain_golds(), 40u);
    // The entertainment reply carried 0 seconds and a false promotion flag, and its command
    // applies neither.
    EXPECT_EQ(peerages->salary_left_seconds(), 100u);
    EXPECT_EQ(peerages->report_left_seconds(), 5);
    ASSERT_TRUE(peerages->peeragesReportHashMap());
    // The promotion's empty list replaced the four rows of the first case with an empty map. The
    // object sent later as report_types is no list and left that map in place.
    EXPECT_EQ(peerages->peeragesReportHashMap()->length(), 0);
}

TEST_F(PeeragesCommandsTest, TwoReportTypesOfOneIdAreBothListedAndTheLaterFound) {
    exchange("governor/peerages",
             GameReply().raw("report_types", R"([{"report_id":2,"reputation":20},{"report_id":2,"reputation":25}])"),
             rt::make<ev::GetPeeragesEvent>());
    const auto& map = peerages->peeragesReportHashMap();
    // A repeated key does not overwrite the earlier row in the list, so the length is 2, but a
    // lookup by that id gives the later row with reputation 25.
    ASSERT_EQ(map->length(), 2);
    EXPECT_EQ(map->getValueByKey(rt::Value(2)).as<game::vo::governor::PeeragesReportVO>()->reputation, 25u);
}

TEST_F(PeeragesCommandsTest, ASalaryPastItsLimitIsSentAgainOnlyWhenConfirmed) {
    // Replies for one action are used in the order they were queued: a refusal for the cancelled
    // try, a refusal for the second try, and the success for the resend after OK.
    replyTo("governor/salary", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Too many coins."));
    replyTo("governor/salary", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Too many coins."));
    replyTo("governor/salary", GameReply().raw("salary_left_seconds", "3600"));
    const std::size_t before = server.requestCount();
    MvcEventDispatcher::dispatchEvent(Constants::MN_GOVERNOR, rt::make<ev::PeerageSalaryEvent>(false));
    ASSERT_TRUE(waitForCalls("alert.show"));
    // Finding the text at position 0 makes this a check of the beginning only, so whatever the
    // recorded call has after "true" is left open.
    EXPECT_EQ(callsNamed("alert.show")[0].rfind("alert.show:Too many coins." + language["190546"] + "|OK,Cancel|true", 0),
              0u)
        << callsNamed("alert.show")[0];
    pressAlertButton("Cancel");
    settle();
    // Time is moved on after the cancel so that a delayed resend would have gone out before the
    // count is checked.
    advance(300);
    EXPECT_EQ(server.requestCount(), before + 1) << "cancelled: nothing sent";
    MvcEventDispatcher::dispatchEvent(Constants::MN_GOVERNOR, rt::make<ev::PeerageSalaryEvent>(false));
    ASSERT_TRUE(waitForCalls("alert.show", 2));
    pressAlertButton("OK");
    // Three requests since the start: the cancelled one, the second try and its confirmed resend.
    // Waiting for the count is needed because the resend leaves only after the button is handled.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == before + 3; }));
    settle();
    EXPECT_TRUE(server.requests().back().json().as<rt::DynObject>()->getBoolean(u"ignore_acquire_warn"));
    // The value comes from the third reply, which shows that the resend's answer is applied like
    // that of a first request.
    EXPECT_EQ(peerages->salary_left_seconds(), 3600u);
}

}  // namespace
