// The mailbox's records and page records as the replies build them: the mail and report fields
// by name, the report's reward block and its detached extra data with the battle side names, the
// friend entry, and the four pages (page count from the total, entries in order, lists that are
// missing or not lists).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/HashMap.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/information/friend/FriendSimpleVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/Json.h"
#include "support/TraceRecorder.h"

namespace {

using game::vo::information::black::BlackListVO;
using game::vo::information::friends::FriendSimpleVO;
using game::vo::information::friends::FriendsVO;
using game::vo::information::mail::MailSimpleVO;
using game::vo::information::mail::MailsVO;
using game::vo::information::report::ReportSimpleVO;
using game::vo::information::report::ReportsVO;
using testsupport::json;

// Makes a null string visible as "<null>", so an expectation can tell it from empty text: a blank
// mail's summary is "", while a battle side that was not sent is "<null>".
std::string u8(const rt::String& s) { return s.isNull() ? "<null>" : s.toUtf8(); }

// Values are converted to the member's type on the way in: mail_id arrives as the text "17" and
// is_read as the number 1, and they are read as 17 and true.
TEST(MailboxRecordsTest, AMailTakesItsDeclaredFieldsByNameAndIgnoresTheRest) {
    auto mail = MailSimpleVO::getInstanceByObject(json(R"({"mail_id":"17","summary":"Hi\rthere","category":"RELATION",
        "from_id":"r9","from_nickname":"Ann","from_header":"h3","create_time":"2026-01-02","archived":true,
        "is_read":1,"body":"Body","subject":"S","is_friend":false,"extra":{"nested":[1,2]},"unknown":"x"})"));
    EXPECT_EQ(mail->mail_id, 17u);
    EXPECT_EQ(rt::toNumber(mail->hashMapKey()), 17);
    EXPECT_EQ(u8(mail->summary), "Hi\rthere");
    EXPECT_EQ(mail->category, rt::String(MailSimpleVO::RELATION));
    EXPECT_EQ(u8(mail->from_id), "r9");
    EXPECT_EQ(u8(mail->from_nickname), "Ann");
    EXPECT_EQ(u8(mail->from_header), "h3");
    EXPECT_EQ(u8(mail->create_time), "2026-01-02");
    EXPECT_TRUE(mail->archived);
    EXPECT_TRUE(mail->is_read);
    EXPECT_EQ(u8(mail->body), "Body");
    EXPECT_EQ(u8(mail->subject), "S");
    EXPECT_FALSE(mail->is_friend);
    // Asks the class description itself, which shows that "extra" has no declared member to land
    // in.
    EXPECT_FALSE(mail->classInfo().findMember(u"extra"));

    // Fields without a member keep their defaults; a value that is not an object gives a blank mail.
    for (const char* text : {"{}", "null", "7", R"("mail")"}) {
        SCOPED_TRACE(text);
        // The texts cover an object without keys, null, a number and a string. All give a usable
        // mail with id 0 and empty, not null, text.
        auto blank = MailSimpleVO::getInstanceByObject(json(text));
        EXPECT_EQ(blank->mail_id, 0u);
        EXPECT_EQ(u8(blank->summary), "");
        EXPECT_FALSE(blank->is_read);
    }
}

// Two rules meet here. A missing "others" becomes an empty object while an explicit null stays
// null, and the side names can be asked for in either state without a check by the caller.
TEST(MailboxRecordsTest, AReportsExtraDataAndBattleSides) {
    struct Case {
        const char* name;
        const char* reply;
        bool othersObject;  // others is an object (false: null)
        const char* left;
        const char* right;
    };
    // A side that is empty text, 0 or false reads as null and not as "0" or "false", while the
    // number 5 reads as the text "5".
    const std::vector<Case> cases = {
        {"no others: an empty object", R"({"mail_id":1})", true, "<null>", "<null>"},
        {"others null", R"({"others":null})", false, "<null>", "<null>"},
        {"no battle", R"({"others":{"trade":1}})", true, "<null>", "<null>"},
        {"battle null", R"({"others":{"battle":null}})", true, "<null>", "<null>"},
        {"both sides", R"({"others":{"battle":{"left":"Ann","right":"Bo"}}})", true, "Ann", "Bo"},
        {"right missing", R"({"others":{"battle":{"left":"Ann"}}})", true, "Ann", "<null>"},
        {"left empty text", R"({"others":{"battle":{"left":"","right":"Bo"}}})", true, "<null>", "Bo"},
        {"left the number 0", R"({"others":{"battle":{"left":0,"right":"Bo"}}})", true, "<null>", "Bo"},
        {"left false", R"({"others":{"battle":{"left":false,"right":5}}})", true, "<null>", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto report = ReportSimpleVO::getInstanceByObject(json(c.reply));
        EXPECT_EQ(static_cast<bool>(report->others.as<rt::DynObject>()), c.othersObject);
        // The cast above gives nothing for null and for a value of another kind alike, so null is
        // checked on its own.
        if (!c.othersObject) { EXPECT_TRUE(report->others.isNull()); }
        EXPECT_EQ(u8(report->battleLeftNickName()), c.left);
        EXPECT_EQ(u8(report->battleRightNickName()), c.right);
    }
}

TEST(MailboxRecordsTest, AReportsFieldsRewardsAndDetachedExtraData) {
    // The reply is kept in a variable because the test changes it later, after the report has been
    // built from it.
    const rt::Value reply = json(R"({"mail_id":4,"summary":"s","category":"BATTLE","create_time":"t","archived":false,
        "is_read":true,"is_taken":false,"is_rewards":true,"body":"b","subject":"sub","from_nickname":"Ann",
        "battle_id":"B7","rewards":{"tips":["well done"]},"others":{"battle":{"left":"Ann","right":"Bo"}},"x":{"y":1}})");
    auto report = ReportSimpleVO::getInstanceByObject(reply);
    EXPECT_EQ(report->mail_id, 4u);
    EXPECT_EQ(rt::toNumber(report->hashMapKey()), 4);
    EXPECT_EQ(u8(report->category), "BATTLE");
    EXPECT_TRUE(report->is_read);
    EXPECT_TRUE(report->is_rewards);
    EXPECT_FALSE(report->is_taken);
    EXPECT_EQ(u8(report->battle_id), "B7");
    EXPECT_EQ(u8(report->from_nickname), "Ann");
    // Both levels are asserted, not just expected, since the length check below goes through them.
    ASSERT_TRUE(report->rewards);
    ASSERT_TRUE(report->rewards->tips);
    EXPECT_EQ(report->rewards->tips->length(), 1);
    // The extra data is a copy: the reply changed afterwards does not reach it.
    auto original = rt::getProperty(rt::getProperty(reply, u"others"), u"battle").as<rt::DynObject>();
    // Writes into the very battle object the report was built from; a shared object would make the
    // left name read "Changed".
    original->set(u"left", rt::Value(u"Changed"));
    EXPECT_EQ(u8(report->battleLeftNickName()), "Ann");
    // The name check covers the inner battle object; comparing addresses shows that the outer one
    // is not shared either.
    EXPECT_NE(report->others.as<rt::DynObject>().get(), rt::getProperty(reply, u"others").as<rt::DynObject>().get());

    // Without "rewards" the block stays null.
    EXPECT_FALSE(ReportSimpleVO::getInstanceByObject(json(R"({"mail_id":5})"))->rewards);
}

TEST(MailboxRecordsTest, ExtraDataThatCannotBeWrittenAsJsonIsLoggedAndLeftEmpty) {
    // The recorder has to exist before the report is built, or the line logged during the build
    // would be missed.
    testsupport::TraceRecorder trace;
    auto cyclic = rt::make<rt::DynObject>();
    // An object that holds itself has no finite JSON form, so the copy of "others" must fail.
    cyclic->set(u"self", rt::Value(cyclic));
    auto reply = rt::make<rt::DynObject>();
    reply->set(u"mail_id", rt::Value(9));
    reply->set(u"others", rt::Value(cyclic));
    rt::Ref<ReportSimpleVO> report;
    // The report is declared outside the macro so that the checks below can use it. The failed
    // copy must not cost the rest of the record: mail_id 9 is still read.
    EXPECT_NO_THROW(report = ReportSimpleVO::getInstanceByObject(rt::Value(reply)));
    cyclic->set(u"self", rt::null);  // the cycle broken, so the test leaves nothing behind
    ASSERT_TRUE(report);
    EXPECT_EQ(report->mail_id, 9u);
    // The failure leaves an empty object, as a missing "others" does, and not the null that an
    // explicit null gives.
    ASSERT_TRUE(report->others.as<rt::DynObject>());
    EXPECT_FALSE(report->others.as<rt::DynObject>()->hasOwn(u"self"));
    const auto logged = trace.tagged("ReportSimpleVO");
    ASSERT_EQ(logged.size(), 1u);
    // Finding the text at position 0 makes this a prefix check. The reason after the colon is left
    // open, so its wording may change.
    EXPECT_EQ(logged[0].text.rfind("\"others\" of report 9 is not JSON: ", 0), 0u) << logged[0].text;
    EXPECT_FALSE(game::utils::debug::Debug::exists()) << "no console over the game";
}

// A friend's key is the text uid, whereas mails and reports are keyed by a number.
TEST(MailboxRecordsTest, AFriendIsARoleKeyedByItsUid) {
    auto entry = FriendSimpleVO::getInstanceByObject(json(R"({"uid":"u5","nickname":"Cy","level":12})"));
    EXPECT_EQ(u8(entry->uid), "u5");
    EXPECT_EQ(u8(entry->nickname), "Cy");
    EXPECT_EQ(entry->level, 12u);
    EXPECT_EQ(u8(rt::toString(entry->hashMapKey())), "u5");
}

// Lists the entries' keys in index order as text, so numeric mail ids and text uids compare alike.
// A page without a map gives an empty result, so use dataList() itself to tell a missing map from
// an empty one.
template <class Page>
std::vector<std::string> keys(const Page& page) {
    std::vector<std::string> out;
    if (!page.dataList()) return out;
    // The entries come back as generic values, so the key is read as a property by name, which
    // serves all the record types listed here.
    for (int i = 0; i < page.dataList()->length(); ++i) out.push_back(u8(rt::toString(rt::getProperty(page.dataList()->getValueByIndex(i), u"hashMapKey"))));
    return out;
}

TEST(MailboxRecordsTest, PagesCountTheirPagesFromTheTotalAndKeepTheEntriesInOrder) {
    struct Case {
        int total;
        // Rounded up: 4 mails fit on 1 page, 5 need 2, 13 need 4, and a total of 0 gives no page.
        int mailPages;    // 4 a page (reports the same)
        // Rounded up in the same way: 12 friends fill 1 page and the 13th opens a second.
        int friendPages;  // 12 a page (blacklist the same)
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 1, 1}, {4, 1, 1}, {5, 2, 1}, {12, 3, 1}, {13, 4, 2}}) {
        SCOPED_TRACE(c.total);
        // The reply has no list at all, so the page count can come from nothing but the total.
        const rt::Value reply = json("{\"total\":" + std::to_string(c.total) + ",\"current_page\":2}");
        EXPECT_EQ(MailsVO::getInstanceByObject(reply)->pageNum(), c.mailPages);
        EXPECT_EQ(ReportsVO::getInstanceByObject(reply)->pageNum(), c.mailPages);
        EXPECT_EQ(FriendsVO::getInstanceByObject(reply)->pageNum(), c.friendPages);
        EXPECT_EQ(BlackListVO::getInstanceByObject(reply)->pageNum(), c.friendPages);
        EXPECT_EQ(MailsVO::getInstanceByObject(reply)->currentPage(), 2);
    }

    // The text "junk" is not a record and is skipped, and the ids around it keep the reply's order
    // 8, 3, 5 without sorting.
    auto mails = MailsVO::getInstanceByObject(
        json(R"({"total":3,"current_page":1,"mails":[{"mail_id":8},"junk",{"mail_id":3},{"mail_id":5}]})"));
    EXPECT_EQ(keys(*mails), (std::vector<std::string>{"8", "3", "5"}));
    EXPECT_EQ(mails->total(), 3);
    auto reports = ReportsVO::getInstanceByObject(json(R"({"reports":[{"mail_id":2},{"mail_id":1}]})"));
    EXPECT_EQ(keys(*reports), (std::vector<std::string>{"2", "1"}));
    auto friends = FriendsVO::getInstanceByObject(json(R"({"friends":[{"uid":"a"},{"uid":"b"}],"is_allow_guild":true})"));
    EXPECT_EQ(keys(*friends), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(friends->is_allow_guild);
    auto black = BlackListVO::getInstanceByObject(json(R"({"blacklist":[{"uid":"z"}],"search":"Zed"})"));
    EXPECT_EQ(keys(*black), (std::vector<std::string>{"z"}));
    EXPECT_EQ(u8(black->search), "Zed");
    EXPECT_EQ(u8(BlackListVO::getInstanceByObject(json("{}"))->search), "");
}

TEST(MailboxRecordsTest, AMissingEmptyOrBadListLeavesThePageWithoutAMap) {
    // One recorder spans the whole loop, so the count after it is the sum over the five replies.
    testsupport::TraceRecorder trace;
    // Each piece starts with its own comma to follow "total":0, and the empty piece stands for a
    // missing key. A missing or empty list is silent, while the other three are logged.
    for (const char* list : {"", R"(,"mails":[])", R"(,"mails":null)", R"(,"mails":{"mail_id":1})", R"(,"mails":"x")"}) {
        SCOPED_TRACE(list);
        rt::Ref<MailsVO> page;
        EXPECT_NO_THROW(page = MailsVO::getInstanceByObject(json(std::string(R"({"total":0)") + list + "}")));
        EXPECT_FALSE(page->dataList());
    }
    EXPECT_EQ(trace.tagged("MailsVO").size(), 3u) << "null, the record and the text are no lists";
    for (const auto& line : trace.tagged("MailsVO")) EXPECT_EQ(line.text, "\"mails\" is not a list");
    EXPECT_FALSE(game::utils::debug::Debug::exists()) << "no console over the game";
    // The server's leave to mail the guild is read only when the reply holds it.
    EXPECT_FALSE(FriendsVO::getInstanceByObject(json(R"({"friends":[]})"))->is_allow_guild);
    // The map is made by the first addFriend, so a page built by hand starts without one, like a
    // page whose list is empty.
    auto page = rt::make<FriendsVO>();
    EXPECT_FALSE(page->dataList());
    page->addFriend(rt::make<FriendSimpleVO>());
    ASSERT_TRUE(page->dataList());
    EXPECT_EQ(page->dataList()->length(), 1);
}

}  // namespace
