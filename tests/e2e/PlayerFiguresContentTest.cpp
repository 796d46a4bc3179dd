// The player's figures, his company's and the captains' names read across the bundled replies,
// each rule of PlayerFigureRules.h on the bundled content and on a small fixture that shows it
// failing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "BundledRecords.h"
#include "PlayerFigureRules.h"

namespace {

using namespace testsupport::records;

TEST(PlayerFiguresContentTest, EveryCaptainsNameNamesOneCaptain) {
    const auto seen = everyRecord();
    // An empty scan yields no names, and so no faults, and would satisfy the check below without
    // testing anything; this floor rules that out. It counts sightings of a nickname, not distinct
    // names.
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.record.starts_with("captain ") && s.field == "nickname"; }),
              200) << "the scan finds the captains' names";
    EXPECT_EQ(namesOfTwoCaptains(seen), std::set<std::string>{});
}

// The rule on a fixture: a friend, a company applicant and a mail's sender of one name, named by
// a text or a number, one id or two.
TEST(PlayerFiguresContentTest, TheNameRuleFindsANameOfTwoCaptains) {
    struct Case {
        const char* name;
        // Pasted into the reply as raw JSON, so a text id has to bring its own quotes.
        const char* friendId;   // the friend's uid
        // The whole body of the guilds/get_applicants reply. The mail case puts a mail list there
        // too, which is why its fault names that path.
        const char* applicant;  // the applicants' reply
        // Compared word for word: the name keeps its JSON quotes, the ids lose theirs, and the ids
        // stand in the map's text order, "101" before "102".
        std::set<std::string> faults;
    };
    const Case cases[] = {
        {"one captain by a text id and a number", R"("101")", R"({"guild_applicants": [{"user_id": 101, "nickname": "Rosa"}]})", {}},
        {"two captains",
         R"("u101")",
         R"({"guild_applicants": [{"user_id": "u401", "nickname": "Rosa"}]})",
         {"\"Rosa\" names captains u101 (mailbox/friends), u401 (guilds/get_applicants)"}},
        {"a mail's sender of another id",
         R"("101")",
         R"({"mails": [{"mail_id": 1, "from_id": 102, "from_nickname": "Rosa"}]})",
         {"\"Rosa\" names captains 101 (mailbox/friends), 102 (guilds/get_applicants)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Replies replies = fixtureReplies({
            {"mailbox/friends", std::string(R"({"friends": [{"uid": )") + c.friendId + R"(, "nickname": "Rosa"}]})"},
            {"guilds/get_applicants", c.applicant},
        });
        EXPECT_EQ(namesOfTwoCaptains(everyRecordIn(replies)), c.faults);
    }
}

TEST(PlayerFiguresContentTest, EveryCoolDownCountAgreesAcrossTheReplies) {
    std::size_t counts = 0;
    // Only the faults are compared here: a count that differs through its reply's own action lands
    // in the excused set and does not fail this test.
    EXPECT_EQ(coolDownCounts(bundledReplies(), counts).faults, std::set<std::string>{});
    EXPECT_GE(counts, 150u) << "the scan finds the cool-downs";
}

// The rule on a fixture: the login's ship upgrades against the training tab's and a drill's (which
// spends a token), and a kind the login lacks given by two replies.
TEST(PlayerFiguresContentTest, TheCoolDownRuleFindsACountGivenTwice) {
    // Each argument is a whole cool-down object in JSON. The drill's answer lies under a request
    // parameter, so its faults carry "[role_ship_id=rs1]" after the path. The arena kind is absent
    // from the login, so its reference is arena/get_reward, which sorts before arena/getdata.
    const auto replies = [](const std::string& tab, const std::string& drill, const std::string& arena) {
        return fixtureReplies({
            {kLogin, R"({"cd": {"ship": {"tokens": 1, "token_total": 3}}})"},
            {"fleet/enhance", R"({"cd": {"ship": )" + tab + "}}"},
            {"fleet/enhance_upgrade", R"({"byParameter": "role_ship_id", "replies": {"rs1": {"cd": {"ship": )" + drill + "}}}}"},
            {"arena/get_reward", R"({"cd": {"arena": {"tokens": 5, "token_total": 5}}})"},
            {"arena/getdata", R"({"cd": {"arena": )" + arena + "}}"},
        });
    };
    const std::string same = R"({"tokens": 1, "token_total": 3})";
    struct Case {
        const char* name;
        Replies replies;
        std::set<std::string> faults;
    };
    // The drill may differ in tokens, 0 against the login's 1, because its action is listed as
    // changing them; no such entry covers token_total, so 6 against 3 is a fault. In the last case
    // the missing "tokens" reads as 0 and is held against 5.
    const Case cases[] = {
        {"one count each, a token spent", replies(same, R"({"tokens": 0, "token_total": 3})", R"({"tokens": 5, "token_total": 5})"), {}},
        {"the training tab's own counts",
         replies(R"({"tokens": 3, "token_total": 6})", same, R"({"tokens": 5, "token_total": 5})"),
         {"fleet/enhance cd ship tokens: 3, 1 in login/getlogininfo", "fleet/enhance cd ship token_total: 6, 3 in login/getlogininfo"}},
        {"a drill's total", replies(same, R"({"tokens": 0, "token_total": 6})", R"({"tokens": 5, "token_total": 5})"),
         {"fleet/enhance_upgrade [role_ship_id=rs1] cd ship token_total: 6, 3 in login/getlogininfo"}},
        {"a kind the login lacks, a count left out", replies(same, same, R"({"token_total": 5})"),
         {"arena/getdata cd arena tokens: 0, 5 in arena/get_reward"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rule adds to the counter and never resets it, so each case needs a fresh one.
        std::size_t counts = 0;
        EXPECT_EQ(coolDownCounts(c.replies, counts).faults, c.faults);
        // Five replies give one kind each, with two counts a kind. A count left out of its record
        // is still counted, so the last case reaches ten as well.
        EXPECT_EQ(counts, 10u);
    }
}

TEST(PlayerFiguresContentTest, ThePlayersDamageAndRankOnTheBossAreOneFigureEach) {
    std::size_t figures = 0;
    EXPECT_EQ(playerBossFigures(bundledReplies(), figures).faults, std::set<std::string>{});
    EXPECT_GE(figures, 40u) << "the scan finds the player's damage and rank";
}

// The rule on a fixture: a login boss with the player's damage and rank, and a boss ranking that
// puts the player first, with the boss record's figures as given.
TEST(PlayerFiguresContentTest, TheBossFigureRuleFindsAFigureGivenTwice) {
    // Here boss is the rest of the boss record's members, without braces, and life a bare number.
    // The player's row stands first, so his place is 1; the row of "r1" is passed over because
    // only "${uid}" marks the player.
    const auto ranking = [](const std::string& boss, const std::string& life) {
        return fixtureReplies({
            {kLogin, R"({"boss": {"boss_id": 1, "bloods": 120, "rank": 1}})"},
            {"harbor/boss_killer_rank", R"({"boss": {"boss_id": 1, )" + boss + R"(}, "ranks": [{"user_id": "${uid}", "life": )" + life +
                                            R"(}, {"user_id": "r1", "life": 110}]})"},
        });
    };
    const std::string at = "harbor/boss_killer_rank: the player's ";
    struct Case {
        const char* name;
        Replies replies;
        std::set<std::string> faults;
    };
    // Each figure is held against both the boss record and the login. Without the boss's rank, the
    // row's 1 disagrees with the record's 0 but matches the login, while the record's 0 fails
    // against the login: two faults. A row damage of 100 fails against both 120s, which again
    // makes two.
    const Case cases[] = {
        {"one figure each", ranking(R"("bloods": 120, "rank": 1)", "120"), {}},
        {"the boss without its rank",
         ranking(R"("bloods": 120)", "120"),
         {at + "rank 1 in the player's ranking row, 0 in the boss's rank", at + "rank 0 in the boss's rank, 1 in login/getlogininfo"}},
        {"a ranking row of other damage",
         ranking(R"("bloods": 120, "rank": 1)", "100"),
         {at + "damage 100 in the player's ranking row, 120 in the boss's bloods",
          at + "damage 100 in the player's ranking row, 120 in login/getlogininfo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t figures = 0;
        EXPECT_EQ(playerBossFigures(c.replies, figures).faults, c.faults);
        EXPECT_EQ(figures, 6u) << "the login's two, the ranking's four";
    }
}

TEST(PlayerFiguresContentTest, ThePlayersCompanyHasOneFigureOfCoins) {
    std::size_t figures = 0;
    EXPECT_EQ(companyCoins(bundledReplies(), figures).faults, std::set<std::string>{});
    EXPECT_GE(figures, 6u) << "the scan finds the company's records and the bid panel's";
}

// The rule on a fixture: the company tab's record, the bid panel's figures before and after a bid,
// and another company's record of other coins.
TEST(PlayerFiguresContentTest, TheCompanyCoinsRuleFindsTheBidPanelsOwnCoins) {
    // Only g1 stands under "role_guild", so g2's 90000 is never compared. The bid's reply sorts
    // first by path, but its figure is excused, so the reference falls to guilds/get_info with
    // 250000.
    const auto replies = [](const std::string& panel, const std::string& bid) {
        return fixtureReplies({
            {"guilds/get_info", R"({"guild": {"guild_id": "g1", "title": "Mine", "coins": 250000}, "role_guild": {"guild_id": "g1"}})"},
            {"guilds/get_guilds", R"({"guilds": [{"guild_id": "g2", "title": "Theirs", "coins": 90000}]})"},
            {"guilds/getbidinfo", R"({"bidinfo": {"guild_coins": )" + panel + "}}"},
            {"guilds/bid", R"({"bidinfo": {"guild_coins": )" + bid + "}}"},
        });
    };
    struct Case {
        const char* name;
        Replies replies;
        std::set<std::string> faults;
    };
    const Case cases[] = {
        {"one figure, a bid spending some", replies("250000", "238000"), {}},
        {"the bid panel's own coins", replies("150000", "238000"),
         {"guilds/getbidinfo: the company g1's coins 150000 in the bid panel's guild_coins, 250000 in guilds/get_info"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t figures = 0;
        const Findings found = companyCoins(c.replies, figures);
        EXPECT_EQ(found.faults, c.faults);
        // An excuse is recorded only when it is used: the bid's 238000 differs from 250000 in both
        // cases, so both must report it.
        EXPECT_EQ(found.excused, std::set<std::string>{"guilds/bid bidinfo.guild_coins"});
        EXPECT_EQ(figures, 3u) << "the company's record and the two bid panels; not the other company";
    }
}

TEST(PlayerFiguresContentTest, AFigureThatFollowsAnotherKeepsItsListsOrder) {
    std::size_t rows = 0;
    EXPECT_EQ(figuresOutOfOrder(bundledReplies(), rows), std::set<std::string>{});
    EXPECT_GE(rows, 50u) << "the scan finds the shareholders of both governor replies";
}

// The rule on a fixture: three shareholders, the middle one's equity or coins out of the order.
TEST(PlayerFiguresContentTest, TheOrderRuleFindsARowOutOfItsList) {
    struct Case {
        const char* name;
        // The whole second row as JSON, set between fixed rows of 90000 coins with equity 20 and
        // 9000 coins with equity 4.
        const char* middle;
        std::set<std::string> faults;
    };
    const std::string at = "governor/get_invest shareholders row 2: ";
    // Only a strict rise is a fault, so an equity of 20 after 20 passes. Coins given as text
    // compare as numbers, yet the fault quotes them as the reply has them. When the coins
    // themselves rise, 95000 after 90000, the row's equity is not judged, so one fault is
    // reported.
    const Case cases[] = {
        {"in order, coins as text", R"({"coins": "60000", "equity": 12})", {}},
        {"equal shares", R"({"coins": "60000", "equity": 20})", {}},
        {"a share above the richer one's", R"({"coins": "12000", "equity": 44})", {at + "equity 44 after 20, with coins \"12000\" after \"90000\""}},
        {"coins above the row before", R"({"coins": 95000, "equity": 12})", {at + "coins 95000 after \"90000\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path must begin with "governor/", or the rule would skip the reply and count no
        // rows.
        const Replies replies = fixtureReplies({{"governor/get_invest", std::string(R"({"shareholders": [{"coins": "90000", "equity": 20}, )") +
                                                                             c.middle + R"(, {"coins": "9000", "equity": 4}]})"}});
        std::size_t rows = 0;
        EXPECT_EQ(figuresOutOfOrder(replies, rows), c.faults);
        // The first row counts too, though it has no row above to be compared with.
        EXPECT_EQ(rows, 3u);
    }
}

}  // namespace
