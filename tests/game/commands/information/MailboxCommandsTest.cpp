// The mailbox's requests against the scripted game server: each event reaches its command through
// the controller made at start (the mailbox channel, or "main" for reading and invitations), the
// exact action, channel and parameters of each, and what each reply writes into the mailbox
// model (the paging numbers in place when the list redraws), opens or says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/information/black/AddBlackCommand.h"
#include "game/commands/information/black/DeleteBlackCommand.h"
#include "game/commands/information/black/GetBlackListCommand.h"
#include "game/commands/information/finding/GetFindingDataCommand.h"
#include "game/commands/information/finding/GetFindingRewardCommand.h"
#include "game/commands/information/finding/ReportFindingCommand.h"
#include "game/commands/information/friend/AcceptFriendCommand.h"
#include "game/commands/information/friend/DeleteFriendCommand.h"
#include "game/commands/information/friend/FriendRejectCommand.h"
#include "game/commands/information/friend/GetFriendsCommand.h"
#include "game/commands/information/friend/InviteFriendCommand.h"
#include "game/commands/information/mail/ArchiveMailCommand.h"
#include "game/commands/information/mail/DeleteMailCommand.h"
#include "game/commands/information/mail/GetMailInfoCommand.h"
#include "game/commands/information/mail/GetMailListCommand.h"
#include "game/commands/information/mail/MailReadCurrentPageCommand.h"
#include "game/commands/information/mail/SendMailCommand.h"
#include "game/commands/information/report/ArchiveReportCommand.h"
#include "game/commands/information/report/DeleteReportCommand.h"
#include "game/commands/information/report/GetReportInfoCommand.h"
#include "game/commands/information/report/GetReportsCommand.h"
#include "game/commands/information/report/ReportReadCurrentPageCommand.h"
#include "game/commands/information/report/RewardReportCommand.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "rt/Array.h"
#include "../../module/information/ServerPanelConfig.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::model::InformationModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace cmd = game::commands::information;
namespace ev = game::events::information;
using game::vo::information::report::ReportSimpleVO;

// Builds the id list that the events carry. The ids go in as doubles, and whole numbers come out
// in the request without a fraction: ids({1, 2}) is expected on the wire as [1,2].
rt::Ref<rt::Array> ids(std::initializer_list<double> values) {
    auto a = rt::make<rt::Array>();
    for (double v : values) a->push(rt::Value(v));
    return a;
}

// Ties a scripted reply, the dispatched event and the shared mailbox model together. Tests work
// through exchange() and then read the model, so a value left by one exchange is still there for
// the next within the same test.
class MailboxCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base set-up runs first, then the client is wired so that dispatched events find their
    // commands. The panel configuration goes into the same language table in which some tests
    // later put their own texts.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        testsupport::installServerPanelConfig(language);
        model = InformationModelLocator::getInstance();
    }
    // Sends event on channel with reply r queued for action, and waits for the reply handling.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event,
                  const rt::String& channel = Constants::MN_INFORMATION) {
        // The reply has to be queued under its action before the event goes out, because the
        // dispatch is what starts the request that takes it.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        // The count is a running total: the third exchange waits for three "reply" calls. A test
        // that clears the recorded calls must therefore also set handled back to 0, or the next
        // wait asks for too many. The assertion returns from this helper alone; the calling test
        // runs on after a failure here.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action << dumpLog();
    }
    // Joins the log lines and the recorded calls, one per line. It is streamed into the assertion
    // in exchange(), so it is evaluated only when that assertion fails.
    std::string dumpLog() const {
        std::string out;
        for (const auto& l : logLines()) out += l + "\n";
        for (const auto& l : calls()) out += l + "\n";
        return out;
    }
    // Records each GetMailListEvent dispatched on the mailbox channel as "page:filter".
    void watchMailReloads() {
        // Listens beside the command on the same channel, so a reload is seen at its dispatch,
        // whatever becomes of the request. It has to be called before the exchange whose reload is
        // to be counted.
        MvcEventDispatcher::getInstance(Constants::MN_INFORMATION)
            ->addEventListener(ev::mail::GetMailListEvent::EVENT_ID, [this](rt::Event& e) {
                // The cast is to a reference, so an event of another class under this id would
                // throw instead of being recorded wrongly.
                auto& m = dynamic_cast<ev::mail::GetMailListEvent&>(e);
                // Page 2 with the filter ALL is recorded as "2:ALL".
                reloads.push_back(std::to_string(m.page) + ":" + m.filter.toUtf8());
            });
    }
    rt::Ref<InformationModelLocator> model;
    // Number of "reply" calls expected so far since the recorded calls were last cleared;
    // exchange() raises it before it waits.
    std::size_t handled = 0;
    std::vector<std::string> reloads;
};

// Checks the events by themselves, without server or wiring. A page size belongs to the events
// that name a page, 12 for friends and the blacklist and 4 for mails and reports; those without a
// page must not have the member at all, which the table writes as -1.
TEST(MailboxEventsTest, EachEventHasItsTypeAndItsPageSizeFromItsPage) {
    struct Case {
        rt::Ref<MvcEvent> event;
        const char16_t* type;
        int pageSize;  // -1: the event has none
    };
    // Looks the member up by name through the class information, since the table holds the events
    // as plain MvcEvent references. A null lookup result means that the class has no page_size,
    // and this is turned into -1 so that it can be compared like a size.
    auto size = [](const rt::Ref<MvcEvent>& e) {
        const rt::MemberInfo* m = e->classInfo().findMember(u"page_size");
        return m ? static_cast<int>(rt::toNumber(m->get(*e))) : -1;
    };
    const std::vector<Case> cases = {
        {rt::make<ev::black::AddBlackEvent>(u"n", 1u), u"AddBlackEvent", 12},
        {rt::make<ev::black::DeleteBlackEvent>(u"f", 1u), u"DeleteBlackEvent", 12},
        {rt::make<ev::black::GetBlackListEvent>(1u), u"GetBlackListEvent", 12},
        {rt::make<ev::friends::AcceptFriendEvent>(u"f"), u"acceptFriendEvent", -1},
        {rt::make<ev::friends::DeleteFriendEvent>(u"f", 1u), u"DeleteFriendEvent", 12},
        {rt::make<ev::friends::FriendRejectEvent>(u"1"), u"friendRejectEvent", -1},
        {rt::make<ev::friends::GetFriendsEvent>(1u), u"getFriendsEvent", 12},
        {rt::make<ev::friends::InviteFriendEvent>(u"n"), u"inviteFriendEvent", -1},
        {rt::make<ev::mail::ArchiveMailEvent>(ids({1}), 1u, u"ALL"), u"archiveMailEvent", 4},
        {rt::make<ev::mail::DeleteMailEvent>(ids({1}), 1u), u"deleteMailEvent", 4},
        {rt::make<ev::mail::GetMailInfoEvent>(1u), u"getMailInfoEvent", -1},
        {rt::make<ev::mail::GetMailListEvent>(1u), u"getMailListEvent", 4},
        {rt::make<ev::mail::MailReadCurrentPageEvent>(ids({1}), 1u), u"MailReadCurrentPageEvent", 4},
        {rt::make<ev::mail::SendMailEvent>(u"a", u"", u"b"), u"sendMailEvent", -1},
        {rt::make<ev::report::ArchiveReportEvent>(ids({1}), 1u, u"ALL"), u"archiveReportEvent", 4},
        {rt::make<ev::report::DeleteReportEvent>(ids({1}), 1u, u"ALL"), u"deleteReportEvent", 4},
        {rt::make<ev::report::GetReportInfoEvent>(1u), u"getReportInfoEvent", -1},
        {rt::make<ev::report::GetReportsEvent>(1u, u"ALL"), u"getReportsEvent", 4},
        {rt::make<ev::report::ReportReadCurrentPageEvent>(ids({1}), 1u, u"ALL"), u"ReportReadCurrentPageEvent", 4},
        {rt::make<ev::report::RewardReportEvent>(ids({1})), u"rewardReportEvent", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.type).toUtf8());
        // The comparison is exact in its letter case, and the types are not uniform:
        // "DeleteFriendEvent" begins with a capital, "deleteMailEvent" does not. Changing the case
        // of one changes the event's identity.
        EXPECT_EQ(c.event->type(), rt::String(c.type));
        EXPECT_EQ(size(c.event), c.pageSize);
    }
    EXPECT_EQ(rt::String(ev::friends::GetFriendsEvent::SOURCE_PY), u"py");
    // A reward request must start with the warning in force; the flag is raised after the player
    // has agreed to the exceeded limit.
    EXPECT_FALSE(rt::make<ev::report::RewardReportEvent>(ids({1}))->ignore_acquire_warn);
}

// Runs one exchange for each row and compares the request's parameters as text, so the order of
// the keys counts as well as their values. Empty strings are still sent, as in "search":"" of the
// blacklist request.
TEST_F(MailboxCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    // Page 3 and ARCHIVE are there for the friend refusal in the last row, which takes both from
    // the model. The rows before it get replies without a list, which leave the page as it is, so
    // 3 still holds when the refusal is sent. The mail events that expect "UNREAD" show that their
    // filter does not come from this category.
    model->mailsVO->currentPage(3);
    model->mailsVO->category = u"ARCHIVE";
    // One request: channel is the name in the command's record, while on is the channel on which
    // the event is dispatched. The two are separate things and are checked separately.
    struct Case {
        const char* action;
        const game::common::ServiceList::Record* record;
        const char16_t* channel;
        const char16_t* on;
        // A maker and not a finished event, so that each event is built when its row runs, after
        // the model has been prepared.
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    const char16_t* I = Constants::MN_INFORMATION;
    const char16_t* M = Constants::MAIN;
    // Arguments left out of an event show its defaults in the parameters: GetMailListEvent(2u)
    // sends page size 4 and the filter UNREAD. The id types differ too: mail ids are sent as
    // numbers, but the refusal puts its id into the list as the string "12".
    const std::vector<Case> cases = {
        {"mailbox/friends", &cmd::friends::GetFriendsCommand::RECORD, u"mailbox1", I,
         [] { return rt::make<ev::friends::GetFriendsEvent>(2u, u"An", u"py"); },
         R"({"page":2,"page_size":12,"search":"An","source":"py"})"},
        {"mailbox/friend_invite", &cmd::friends::InviteFriendCommand::RECORD, u"mailbox2", M,
         [] { return rt::make<ev::friends::InviteFriendEvent>(u"Bo"); }, R"({"nickname":"Bo"})"},
        {"mailbox/friend_accept", &cmd::friends::AcceptFriendCommand::RECORD, u"mailbox3", I,
         [] { return rt::make<ev::friends::AcceptFriendEvent>(u"r9"); }, R"({"role_id":"r9"})"},
        {"mailbox/get_mails", &cmd::mail::GetMailListCommand::RECORD, u"mailbox4", I,
         [] { return rt::make<ev::mail::GetMailListEvent>(2u); }, R"({"page":2,"page_size":4,"filter":"UNREAD"})"},
        {"mailbox/mail_read", &cmd::mail::GetMailInfoCommand::RECORD, u"mailbox5", M,
         [] { return rt::make<ev::mail::GetMailInfoEvent>(41u); }, R"({"mail_id":41})"},
        {"mailbox/mail_delete", &cmd::mail::DeleteMailCommand::RECORD, u"mailbox6", I,
         [] { return rt::make<ev::mail::DeleteMailEvent>(ids({1, 2}), 1u); },
         R"({"mail_ids":[1,2],"page":1,"page_size":4,"filter":"UNREAD"})"},
        {"mailbox/mail_archive", &cmd::mail::ArchiveMailCommand::RECORD, u"mailbox7", I,
         [] { return rt::make<ev::mail::ArchiveMailEvent>(ids({5}), 2u, u"ALL"); },
         R"({"mail_ids":[5],"page":2,"page_size":4,"filter":"ALL"})"},
        {"mailbox/send", &cmd::mail::SendMailCommand::RECORD, u"mailbox8", I,
         [] { return rt::make<ev::mail::SendMailEvent>(u"Cy", u"", u"Hello"); },
         R"({"to_nickname":"Cy","subject":"","body":"Hello"})"},
        {"mailbox/get_reports", &cmd::report::GetReportsCommand::RECORD, u"mailbox9", I,
         [] { return rt::make<ev::report::GetReportsEvent>(1u, u"BATTLE"); },
         R"({"page":1,"page_size":4,"filter":"BATTLE"})"},
        {"mailbox/report_read", &cmd::report::GetReportInfoCommand::RECORD, u"mailbox10", M,
         [] { return rt::make<ev::report::GetReportInfoEvent>(77u); }, R"({"mail_id":77})"},
        {"mailbox/report_reward", &cmd::report::RewardReportCommand::RECORD, u"mailbox11", I,
         [] { return rt::make<ev::report::RewardReportEvent>(ids({3, 4})); },
         R"({"mail_ids":[3,4],"ignore_acquire_warn":false})"},
        {"mailbox/report_delete", &cmd::report::DeleteReportCommand::RECORD, u"mailbox12", I,
         [] { return rt::make<ev::report::DeleteReportEvent>(ids({6}), 2u, u"TRADE"); },
         R"({"mail_ids":[6],"page":2,"page_size":4,"filter":"TRADE"})"},
        {"mailbox/report_archive", &cmd::report::ArchiveReportCommand::RECORD, u"mailbox13", I,
         [] { return rt::make<ev::report::ArchiveReportEvent>(ids({7}), 1u, u"OTHER"); },
         R"({"mail_ids":[7],"page":1,"page_size":4,"filter":"OTHER"})"},
        {"mailbox/findings", &cmd::finding::GetFindingDataCommand::RECORD, u"mailbox15", I,
         [] { return rt::make<ev::finding::GetFindingDataEvent>(); }, "{}"},
        {"mailbox/report_finding", &cmd::finding::ReportFindingCommand::RECORD, u"mailbox16", I,
         [] { return rt::make<ev::finding::ReportFindingEvent>(5u); }, R"({"finding_id":5})"},
        {"mailbox/friend_delete", &cmd::friends::DeleteFriendCommand::RECORD, u"mailbox17", I,
         [] { return rt::make<ev::friends::DeleteFriendEvent>(u"u3", 2u); },
         R"({"friend_id":"u3","page":2,"page_size":12,"search":"","source":""})"},
        {"mailbox/blacklist_delete", &cmd::black::DeleteBlackCommand::RECORD, u"mailbox18", I,
         [] { return rt::make<ev::black::DeleteBlackEvent>(u"u4", 1u, u"Z"); },
         R"({"friend_id":"u4","page":1,"page_size":12,"search":"Z"})"},
        {"mailbox/blacklist", &cmd::black::GetBlackListCommand::RECORD, u"mailbox19", I,
         [] { return rt::make<ev::black::GetBlackListEvent>(3u); }, R"({"page":3,"page_size":12,"search":""})"},
        {"mailbox/blacklist_add", &cmd::black::AddBlackCommand::RECORD, u"mailbox20", I,
         [] { return rt::make<ev::black::AddBlackEvent>(u"Dee", 1u); },
         R"({"nickname":"Dee","page":1,"page_size":12,"search":""})"},
        {"mailbox/report_set_read", &cmd::report::ReportReadCurrentPageCommand::RECORD, u"mailbox21", I,
         [] { return rt::make<ev::report::ReportReadCurrentPageEvent>(ids({8, 9}), 1u, u"UNREAD"); },
         R"({"mail_ids":[8,9],"page":1,"page_size":4,"filter":"UNREAD"})"},
        {"mailbox/mail_set_read", &cmd::mail::MailReadCurrentPageCommand::RECORD, u"mailbox22", I,
         [] { return rt::make<ev::mail::MailReadCurrentPageEvent>(ids({10}), 4u, u"ALL"); },
         R"({"mail_ids":[10],"page":4,"page_size":4,"filter":"ALL"})"},
        {"mailbox/finding_reward", &cmd::finding::GetFindingRewardCommand::RECORD, u"mailbox23", I,
         [] { return rt::make<ev::finding::GetFindingRewardEvent>(u"city"); }, R"({"category":"city"})"},
        // The refusal carries the mail page and filter in force, not fields of its own.
        {"mailbox/friend_reject", &cmd::friends::FriendRejectCommand::RECORD, u"mailbox24", I,
         [] { return rt::make<ev::friends::FriendRejectEvent>(u"12"); },
         R"({"mail_ids":["12"],"page":3,"page_size":4,"filter":"ARCHIVE"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The reply carries no keys, as only the request matters here. Dispatching on c.on is part
        // of the check: with the wrong channel no command would start and the wait for the reply
        // would fail.
        exchange(c.action, GameReply(), c.event(), c.on);
        // By action: a reply's own follow-up request can reach the server after the next case's.
        EXPECT_EQ(sentParameters(c.action), c.params);
        EXPECT_EQ(rt::String(c.record->action), rt::String::fromUtf8(c.action));
        // The record is compared directly because neither the path nor the parameters of the
        // request show the channel name.
        EXPECT_EQ(rt::String(c.record->channel), rt::String(c.channel));
    }
}

// The counterpart of the rows that use the main channel in the table of requests: the same three
// kinds of event on the mailbox channel must not reach the server.
TEST_F(MailboxCommandsTest, TheReadingAndInvitationEventsStartNothingOnTheMailboxChannel) {
    const std::size_t before = server.requestCount();
    MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, rt::make<ev::friends::InviteFriendEvent>(u"Bo"));
    MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, rt::make<ev::mail::GetMailInfoEvent>(1u));
    MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, rt::make<ev::report::GetReportInfoEvent>(1u));
    // Lets pending work finish before counting, since a request that was merely late would
    // otherwise go unnoticed.
    settle();
    EXPECT_EQ(server.requestCount(), before);
}

// What a binding on the page's dataList saw when the list changed: the paging numbers then.
struct Seen {
    // The page numbers as they stood at one change of the list. The order of the members matters,
    // because both the recording and the expected values fill them by position.
    int current, pages, selected, total;
    unsigned maxArchives;
    // Compares the five members one by one; EXPECT_EQ on two Seen values needs it.
    bool operator==(const Seen&) const = default;
};

// The order of writing is what counts: whatever redraws on a change of dataList reads the paging
// numbers at that moment. Checking the model after the reply would not tell a late number from an
// early one, so the numbers are recorded from inside the binding.
TEST_F(MailboxCommandsTest, AMailPageReloadWritesThePagingNumbersBeforeTheList) {
    const auto& mails = model->mailsVO;
    std::vector<Seen> seen;
    // The setter ignores the new list and copies the numbers beside it. One record is expected
    // after the first reply, so neither making the binding nor writing the single numbers may call
    // it.
    auto bind = game::utils::bind::BindUtils::bindSetter(
        [&](const rt::Value&) {
            seen.push_back({mails->currentPage(), mails->pageNum(), mails->selectedIndex(), mails->total(),
                            mails->max_archives});
        },
        mails, u"dataList");
    // A selection other than -1 has to exist first, or its reset by the new page could not be
    // seen.
    mails->selectedIndex(2);
    const char* two = R"([{"mail_id":1,"is_read":false},{"mail_id":2,"is_read":true}])";
    exchange("mailbox/get_mails",
             GameReply().raw("total", "6").raw("current_page", "2").raw("max_archives", "30").raw("mails", two),
             rt::make<ev::mail::GetMailListEvent>(2u));
    ASSERT_EQ(seen.size(), 1u);
    // With a total of 6 and 4 mails to a page there are 2 pages. The selection is already back at
    // -1 when the list changes.
    EXPECT_EQ(seen[0], (Seen{2, 2, -1, 6, 30}));
    ASSERT_TRUE(mails->dataList());
    // The list holds the two mails of the reply, not the 6 of the total.
    EXPECT_EQ(mails->dataList()->length(), 2);
    // The other mail replies keep the archive limit as it was.
    exchange("mailbox/mail_archive",
             GameReply().raw("total", "1").raw("current_page", "1").raw("max_archives", "99").raw("mails", R"([{"mail_id":3}])"),
             rt::make<ev::mail::ArchiveMailEvent>(ids({1}), 1u, u"ALL"));
    ASSERT_EQ(seen.size(), 2u);
    // The total of 1 gives one page, and the limit is still 30 although this reply says 99.
    EXPECT_EQ(seen[1], (Seen{1, 1, -1, 1, 30}));
    // The setter holds references to locals of this test, so it is detached from the model before
    // they go out of scope.
    bind->clear();
}

// Each list is taken through three replies: an empty page, a success without the list and a
// failure with it. The first shows what "no entries" is turned into, and the other two show that
// the list key and success are both needed before anything is written.
TEST_F(MailboxCommandsTest, EmptyPagesAndThePageFixOfEachList) {
    // One action with its list. The page is reached through the shared PageData base, the total
    // through an accessor for each list; current and pages are what the empty reply must leave
    // behind.
    struct Case {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* listKey;
        std::function<game::vo::PageData&()> page;
        std::function<int()> total;
        int current, pages;
        bool map;                // an entry map stored
        const char* resultText;  // the one-line result shown, "" for none
    };
    auto& m = model;
    // The return type is spelled out as a reference. Without it the lambda would return a copy,
    // and the pages set up and read in the loop would not be those of the model.
    auto mails = [&m]() -> game::vo::PageData& { return *m->mailsVO; };
    auto reports = [&m]() -> game::vo::PageData& { return *m->reportsVO; };
    auto friends = [&m]() -> game::vo::PageData& { return *m->friendsVO; };
    auto black = [&m]() -> game::vo::PageData& { return *m->blackListVO; };
    auto mailTotal = [&m] { return m->mailsVO->total(); };
    auto reportTotal = [&m] { return m->reportsVO->total(); };
    auto friendTotal = [&m] { return m->friendsVO->total(); };
    auto blackTotal = [&m] { return m->blackListVO->total(); };
    // The reply gives page 0 of 0 entries. Mails, friends and the blacklist turn this into page 1
    // of 1, while reports keep 0 of 0, and so does the deletion of mails, unlike the other mail
    // replies. The two deletions of mails and reports also show a result line, here the number of
    // its text in brackets.
    const std::vector<Case> cases = {
        {"mailbox/get_mails", [] { return rt::make<ev::mail::GetMailListEvent>(1u); }, "mails", mails, mailTotal, 1, 1,
         false, ""},
        {"mailbox/mail_archive", [] { return rt::make<ev::mail::ArchiveMailEvent>(ids({1}), 1u, u"ALL"); }, "mails",
         mails, mailTotal, 1, 1, false, ""},
        {"mailbox/mail_set_read", [] { return rt::make<ev::mail::MailReadCurrentPageEvent>(ids({1}), 1u); }, "mails",
         mails, mailTotal, 1, 1, false, ""},
        {"mailbox/mail_delete", [] { return rt::make<ev::mail::DeleteMailEvent>(ids({1}), 1u); }, "mails", mails,
         mailTotal, 0, 0, false, "[190305]"},
        {"mailbox/get_reports", [] { return rt::make<ev::report::GetReportsEvent>(1u, u"ALL"); }, "reports", reports,
         reportTotal, 0, 0, false, ""},
        {"mailbox/report_archive", [] { return rt::make<ev::report::ArchiveReportEvent>(ids({1}), 1u, u"ALL"); },
         "reports", reports, reportTotal, 0, 0, false, ""},
        {"mailbox/report_set_read",
         [] { return rt::make<ev::report::ReportReadCurrentPageEvent>(ids({1}), 1u, u"ALL"); }, "reports", reports,
         reportTotal, 0, 0, false, ""},
        {"mailbox/report_delete", [] { return rt::make<ev::report::DeleteReportEvent>(ids({1}), 1u, u"ALL"); },
         "reports", reports, reportTotal, 0, 0, false, "[190305]"},
        // The plain friends reply stores an empty map; the removal stores the page as parsed.
        {"mailbox/friends", [] { return rt::make<ev::friends::GetFriendsEvent>(1u); }, "friends", friends, friendTotal,
         1, 1, true, ""},
        {"mailbox/friend_delete", [] { return rt::make<ev::friends::DeleteFriendEvent>(u"u1", 1u); }, "friends",
         friends, friendTotal, 1, 1, false, ""},
        {"mailbox/blacklist", [] { return rt::make<ev::black::GetBlackListEvent>(1u); }, "blacklist", black,
         blackTotal, 1, 1, false, ""},
        {"mailbox/blacklist_add", [] { return rt::make<ev::black::AddBlackEvent>(u"Z", 1u); }, "blacklist", black,
         blackTotal, 1, 1, false, ""},
        {"mailbox/blacklist_delete", [] { return rt::make<ev::black::DeleteBlackEvent>(u"u1", 1u); }, "blacklist",
         black, blackTotal, 1, 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A page on show first, so that the empty reply replaces it.
        c.page().dataList(rt::make<game::utils::HashMap>());
        // 5 is none of the expected values, which are 0 or 1, so a number that the reply failed to
        // write would show.
        c.page().currentPage(5);
        c.page().pageNum(5);
        // Clearing drops the "reply" calls already counted, so the count starts again at 0 with
        // it.
        clearCalls();
        handled = 0;
        // The search is sent with each list, but it is looked at only for the blacklist, after the
        // loop.
        exchange(c.action, GameReply().raw("total", "0").raw("current_page", "0").raw(c.listKey, "[]").raw("search", "\"q\""),
                 c.event());
        EXPECT_EQ(c.page().currentPage(), c.current);
        EXPECT_EQ(c.page().pageNum(), c.pages);
        EXPECT_EQ(c.total(), 0);
        // Where no map is stored the old one must be gone, so the list is null and not merely
        // empty.
        EXPECT_EQ(static_cast<bool>(c.page().dataList()), c.map);
        if (c.map) { EXPECT_EQ(c.page().dataList()->length(), 0); }
        if (*c.resultText) {
            // The result line may come after the reply has been handled, so it is waited for
            // before the calls are counted.
            ASSERT_TRUE(waitForCalls("feedback"));
            const auto results = callsNamed("feedback");
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], std::string("feedback:") + c.resultText + "|");
        } else {
            // Nothing can be waited for when no line is expected, so pending work is run out first
            // and the absence checked afterwards.
            settle();
            EXPECT_TRUE(callsNamed("feedback").empty());
        }

        // A successful reply without the list key, and a failed one with it, change nothing.
        c.page().currentPage(3);
        c.page().pageNum(4);
        // A map of its own, kept here so that the object itself can be recognised afterwards; an
        // equally empty new map would be a change.
        auto map = rt::make<game::utils::HashMap>();
        c.page().dataList(map);
        clearCalls();
        handled = 0;
        // The total of 9 and page 2 are there to be ignored: page 3 of 4 must still stand after
        // both replies.
        exchange(c.action, GameReply().raw("total", "9").raw("current_page", "2"), c.event());
        settle();
        EXPECT_TRUE(callsNamed("feedback").empty()) << "a delete without its list says nothing";
        exchange(c.action,
                 GameReply().raw("total", "9").raw("current_page", "2").raw(c.listKey, "[]").error("ERROR_TEST", "TIP", "no"),
                 c.event());
        EXPECT_EQ(c.page().currentPage(), 3);
        EXPECT_EQ(c.page().pageNum(), 4);
        // Compares the objects, not their contents, so replacing the map by another empty one
        // fails as well.
        EXPECT_EQ(c.page().dataList().get(), map.get());
        advance(10000);  // the failure's tip gone, so that the next result shows at once
    }
    // The later replies of each round carry no search, and the "q" of the empty pages has survived
    // them.
    EXPECT_EQ(model->blackListVO->search, u"q");
}

// Three replies in turn: true, then no key, then false. The middle one separates "not said" from
// "no": a missing flag keeps the old value, and only a flag that is sent can take the leave away.
TEST_F(MailboxCommandsTest, TheFriendsLeaveToMailTheGuildIsKeptWhenAReplyLacksIt) {
    const auto& friends = model->friendsVO;
    exchange("mailbox/friends",
             GameReply().raw("total", "2").raw("is_allow_guild", "true").raw("friends", R"([{"uid":"a"},{"uid":"b"}])"),
             rt::make<ev::friends::GetFriendsEvent>(1u));
    EXPECT_TRUE(friends->is_allow_guild);
    EXPECT_EQ(friends->dataList()->length(), 2);
    exchange("mailbox/friends", GameReply().raw("total", "1").raw("friends", R"([{"uid":"a"}])"),
             rt::make<ev::friends::GetFriendsEvent>(1u));
    EXPECT_TRUE(friends->is_allow_guild);
    // The flag is taken from a reply with an empty list and without a total, so it does not depend
    // on there being friends.
    exchange("mailbox/friends", GameReply().raw("is_allow_guild", "false").raw("friends", "[]"),
             rt::make<ev::friends::GetFriendsEvent>(1u));
    EXPECT_FALSE(friends->is_allow_guild);
}

TEST_F(MailboxCommandsTest, ReadingOpensTheMailPanelAndEveryReportButABattle) {
    namespace mi = game::module::information;
    // Reading goes out on the main channel. On the mailbox channel nothing would be requested, and
    // the wait for the reply would fail.
    exchange("mailbox/mail_read",
             GameReply().raw("mail_id", "41").raw("from_nickname", "\"Ann\"").raw("body", "\"Hi\"").raw("from_header", "\"7\""),
             rt::make<ev::mail::GetMailInfoEvent>(41u), Constants::MAIN);
    // Returns the panel if there is one and does not make it, so a panel found here was opened by
    // the reply.
    auto panel = mi::mail::MailInfo::existing();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->mail());
    EXPECT_EQ(panel->mail()->mail_id, 41u);
    EXPECT_EQ(panel->mail()->from_nickname, u"Ann");
    EXPECT_EQ(panel->mail()->body, u"Hi");

    // The record of opened reports grows, so the checks are made against its length at this point
    // and not against fixed numbers.
    const std::size_t opened = mi::report::ReportInfo::opened().size();
    exchange("mailbox/report_read", GameReply().raw("mail_id", "5").raw("category", "\"BATTLE\""),
             rt::make<ev::report::GetReportInfoEvent>(5u), Constants::MAIN);
    EXPECT_EQ(mi::report::ReportInfo::opened().size(), opened) << "a battle report opens nothing";
    exchange("mailbox/report_read", GameReply().raw("mail_id", "6").raw("category", "\"TRADE\""),
             rt::make<ev::report::GetReportInfoEvent>(6u), Constants::MAIN);
    // An assertion and not an expectation, because the next lines read the last entry.
    ASSERT_EQ(mi::report::ReportInfo::opened().size(), opened + 1);
    EXPECT_EQ(mi::report::ReportInfo::opened().back().first->mail_id, 6u);
    // The flag recorded with the report, the same one that ReportInfo::show takes as its second
    // argument, is false for a report that was just read.
    EXPECT_FALSE(mi::report::ReportInfo::opened().back().second);
    // A failed reading opens nothing.
    exchange("mailbox/report_read", GameReply().raw("mail_id", "7").error("ERROR_TEST", "TIP", "no"),
             rt::make<ev::report::GetReportInfoEvent>(7u), Constants::MAIN);
    EXPECT_EQ(mi::report::ReportInfo::opened().size(), opened + 1);
}

// Three copies of the state have to agree after the reward: the rows of the page, the report held
// by the open panel and the list object that the rows are bound to. The ids come from the reply,
// not from the request.
TEST_F(MailboxCommandsTest, TakenRewardsMarkTheReportsOfTheReplyOnThePageAndCloseTheReportPanel) {
    namespace mi = game::module::information;
    const auto& reports = model->reportsVO;
    exchange("mailbox/get_reports",
             GameReply().raw("total", "3").raw("current_page", "1").raw("reports",
                 R"([{"mail_id":1,"is_rewards":true},{"mail_id":2,"is_rewards":true},{"mail_id":3}])"),
             rt::make<ev::report::GetReportsEvent>(1u, u"ALL"));
    // A separate object for mail 2, not the one in the page's list. It becomes taken only if the
    // panel's own report is marked too.
    auto shown = ReportSimpleVO::getInstanceByObject(testsupport::json(R"({"mail_id":2})"));
    mi::report::ReportInfo::show(shown, false);
    auto panel = mi::report::ReportInfo::instance();
    const int closes = panel->closes();
    // Holding the old list keeps it alive, so a new list cannot come to lie at the same address
    // and pass for the old one in the comparison below.
    auto before = reports->dataList();
    int redraws = 0;
    // Counts the changes of the list. The count is still expected to be 0 after the first reply,
    // so making the binding must not count as a change.
    auto bind = game::utils::bind::BindUtils::bindSetter([&](const rt::Value&) { ++redraws; }, reports, u"dataList");
    // The page's map is keyed by the unsigned mail id, so the number is converted before the
    // lookup. The result is used without a null check, which limits this helper to the ids 1 to 3
    // on the page.
    auto taken = [&](double id) {
        return reports->dataList()->getValueByKey(rt::Value(static_cast<std::uint32_t>(id))).as<ReportSimpleVO>()->is_taken;
    };

    // A reply without "mail_ids" changes nothing and says nothing.
    clearCalls();
    handled = 0;
    // The request names report 2, yet it must stay untaken: without ids in the reply nothing is
    // known to have been taken.
    exchange("mailbox/report_reward", GameReply(), rt::make<ev::report::RewardReportEvent>(ids({2})));
    EXPECT_EQ(panel->closes(), closes);
    EXPECT_FALSE(shown->is_taken);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(callsNamed("feedback").empty());

    // Ids that are not on the page are passed over.
    exchange("mailbox/report_reward", GameReply().raw("mail_ids", "[2,8]"),
             rt::make<ev::report::RewardReportEvent>(ids({2, 8})));
    EXPECT_TRUE(shown->is_taken);
    EXPECT_EQ(panel->closes(), closes + 1);
    EXPECT_FALSE(taken(1));
    EXPECT_TRUE(taken(2));
    EXPECT_FALSE(taken(3));
    // Two ids in the reply and still one change: the list is replaced once after the marking, not
    // once for each report.
    EXPECT_EQ(redraws, 1);
    EXPECT_NE(reports->dataList().get(), before.get()) << "a copy of the list, so that the rows redraw";
    EXPECT_EQ(callsNamed("feedback"), std::vector<std::string>{"feedback:[190306]|"});
    bind->clear();
}

// Two rounds with the same ids. The first is cancelled and must end there; the second is confirmed
// and must lead to one more request, with the flag raised.
TEST_F(MailboxCommandsTest, AnExceededLimitAsksAndOnlyOkSendsTheSameIdsAgainWithTheWarningIgnored) {
    // This text is appended to the server's message, hence the leading space: "Bag full." becomes
    // "Bag full. Take them anyway?".
    language["190546"] = " Take them anyway?";
    // The replies for one action are used in the order queued: the cancelled request, the request
    // that is confirmed, and the repeat sent after OK.
    replyTo("mailbox/report_reward", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("mailbox/report_reward", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("mailbox/report_reward", GameReply().raw("mail_ids", "[3]"));
    const std::size_t before = server.requestCount();
    MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, rt::make<ev::report::RewardReportEvent>(ids({3, 4})));
    ASSERT_TRUE(waitForCalls("alert.show"));
    // A search from the back limited to position 0 is a test of the beginning. The message, the
    // buttons and the flag are compared, and whatever follows them is left open.
    EXPECT_EQ(callsNamed("alert.show")[0].rfind("alert.show:Bag full. Take them anyway?|OK,Cancel|true", 0), 0u)
        << callsNamed("alert.show")[0];
    pressAlertButton("Cancel");
    settle();
    // Moves the clock on as well, so that a repeat sent with a short delay would be counted too.
    advance(300);
    EXPECT_EQ(server.requestCount(), before + 1);

    MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, rt::make<ev::report::RewardReportEvent>(ids({3, 4})));
    // The calls were not cleared, so the first question still counts and the second one is number
    // 2.
    ASSERT_TRUE(waitForCalls("alert.show", 2));
    pressAlertButton("OK");
    // One request from the cancelled round, one from the second round and its repeat make three.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == before + 3; }));
    settle();
    EXPECT_EQ(sentParameters(), R"({"mail_ids":[3,4],"ignore_acquire_warn":true})");
}

// The confirmation offers two buttons, and each gets a round of its own with a freshly shown
// panel: "Write another" leaves the panel open, "Close" removes it.
TEST_F(MailboxCommandsTest, ASentMailIsConfirmedAndOnlyTheCloseButtonClosesTheWritingPanel) {
    // A mail to one player is not the guild mail's "sent to every member".
    language["190403"] = "Mail sent to every member.";
    language["190404"] = "Mail sent.";
    language["190405"] = "Write another";
    language["190402"] = "Close";
    // The button is given by the number of its text, and closed is 1 where the writing panel must
    // be gone afterwards.
    struct Case {
        const char* button;
        std::size_t closed;
    };
    for (const Case& c : std::vector<Case>{{"190405", 0}, {"190402", 1}}) {
        SCOPED_TRACE(c.button);
        clearCalls();
        handled = 0;
        game::module::information::mail::ReplyMail::show(rt::null);
        auto panel = game::module::information::mail::ReplyMail::existing();
        // A panel with a parent is on show. Without this check, a panel that never appeared would
        // pass for a closed one below.
        ASSERT_TRUE(panel && panel->parent());
        exchange("mailbox/send", GameReply().raw("result", "{}"), rt::make<ev::mail::SendMailEvent>(u"Cy", u"", u"b"));
        ASSERT_TRUE(waitForCalls("alert.show"));
        ASSERT_EQ(callsNamed("alert.show").size(), 1u);
        // The whole line is compared: the text for a single player, both buttons in their order,
        // the flag and the last field.
        EXPECT_EQ(callsNamed("alert.show")[0], "alert.show:Mail sent.|Write another,Close|true|alert3");
        // The alert's buttons are found by their label, so the number is first turned into its
        // text.
        pressAlertButton(language[c.button]);
        settle();
        // Gives the alert time to finish closing, so that the panel is looked at after the answer
        // has taken effect.
        advance(300);
        EXPECT_EQ(panel->parent() == nullptr, c.closed == 1) << "the writing panel closed";
    }
    // A failed send asks nothing.
    clearCalls();
    handled = 0;
    // The exchange returns after the failed reply has been handled, so a question asked by that
    // handling would already be recorded.
    exchange("mailbox/send", GameReply().error("ERROR_TEST", "TIP", "no"), rt::make<ev::mail::SendMailEvent>(u"Cy", u"", u"b"));
    EXPECT_TRUE(callsNamed("alert.show").empty());
}

TEST_F(MailboxCommandsTest, AcceptingAndRefusingSwitchTheAcceptButtonOffAndReloadTheMailPage) {
    namespace mi = game::module::information;
    watchMailReloads();
    // The reload takes its page and filter from the model, so these two values are what "2:ALL" is
    // made of.
    model->mailsVO->currentPage(2);
    model->mailsVO->category = u"ALL";
    // The mail panel never opened: only the page is asked again.
    ASSERT_FALSE(mi::mail::MailInfo::existing());
    // The reply handling has to cope with a missing mail panel, and it must not make one just to
    // switch its button off.
    exchange("mailbox/friend_accept", GameReply(), rt::make<ev::friends::AcceptFriendEvent>(u"r1"));
    EXPECT_FALSE(mi::mail::MailInfo::existing());
    EXPECT_EQ(reloads, std::vector<std::string>{"2:ALL"});

    language["190534"] = "Friends";
    mi::mail::MailInfo::show(game::vo::information::mail::MailSimpleVO::getInstanceByObject(testsupport::json("{}")));
    auto accept = mi::mail::MailInfo::existing()->accept;
    // A known label, so that it can be seen whether a reply changes it: the refusal leaves
    // "Accept", the acceptance writes text 190534.
    accept->setLabel(u"Accept");
    exchange("mailbox/friend_reject", GameReply(), rt::make<ev::friends::FriendRejectEvent>(u"4"));
    EXPECT_FALSE(accept->enabled());
    EXPECT_EQ(accept->label(), u"Accept");
    // The refusal has just switched the button off; it is switched on again so that the acceptance
    // has to do it itself.
    accept->setEnabled(true);
    exchange("mailbox/friend_accept", GameReply(), rt::make<ev::friends::AcceptFriendEvent>(u"r1"));
    EXPECT_FALSE(accept->enabled());
    EXPECT_EQ(accept->label(), u"Friends");
    // A failure leaves the button and the page alone.
    accept->setEnabled(true);
    exchange("mailbox/friend_accept", GameReply().error("ERROR_TEST", "TIP", "no"),
             rt::make<ev::friends::AcceptFriendEvent>(u"r1"));
    exchange("mailbox/friend_reject", GameReply().error("ERROR_TEST", "TIP", "no"),
             rt::make<ev::friends::FriendRejectEvent>(u"4"));
    EXPECT_TRUE(accept->enabled());
    // Three reloads for three successes: the acceptance without a panel, the refusal and the
    // acceptance with the panel. The two failures add none.
    EXPECT_EQ(reloads, (std::vector<std::string>{"2:ALL", "2:ALL", "2:ALL"}));
}

}  // namespace
