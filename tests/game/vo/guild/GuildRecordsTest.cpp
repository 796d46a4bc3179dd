// The guild's value objects: the pages (page count from the total, first entry creating the
// map, duplicate keys, bad figures), the guild record with its secretaries, the membership
// and its rights, the member with its office rank and honour, the static-table completion of
// honours and skills, the bidding figures and the bindable root.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/StaticData.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildHonorSimpleVO.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRequestSimpleVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"
#include "game/vo/guild/GuildWorShipLogSimpleVO.h"
#include "game/model/GuildModelLocator.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

namespace {

using namespace game::vo::guild;
using game::utils::bind::DataChangeEvent;

rt::Value json(const std::string& text) { return rt::JSON::parse(std::string_view(text)); }

// Serves the two guild tables from literals and leaves the other names to the base source. Honours
// 1 and 2 and skill 3 exist here, so the tests use honour 9 and skill 8 as misses.
class GuildTableSource : public modeltest::ModelStaticSource {
public:
    // The literals are parsed anew on each call, so no two callers share a tree; keep matters only
    // for names handed on to the base.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"GuildHornorStaticData")
            return json(R"([{"honor":1,"title":"Deckhand","bonus_ratio":5},{"honor":2,"title":"Bosun","bonus_ratio":10}])");
        if (name == u"GuildSkillsStaticData")
            return json(R"([{"guild_skill_id":3,"name":"trade","title":"Trade","introduction":"Better prices","require_guild_level":2}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class GuildRecordsTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // Assigned after install(), so that the source with the guild tables is the one left in
        // place when a test first asks for static data.
        game::common::CommonNew::res() = rt::make<GuildTableSource>();
    }
};

// Records the names of changed properties in the order they are announced. The listener holds this
// object's address, so a Changes must not be copied or moved once it watches, and must live as
// long as the dispatcher may still send events.
struct Changes {
    std::vector<std::string> seen;
    void watch(rt::EventDispatcher& d) {
        d.addEventListener(u"change", [this](rt::Event& e) {
            // A cast to a reference throws std::bad_cast on a mismatch, so a "change" event of
            // another type fails the test instead of being skipped.
            seen.push_back(dynamic_cast<DataChangeEvent&>(e).valueName.toUtf8());
        });
    }
};

// The page count is the total divided by the page size, rounded up. The guild rows fix that size
// at eight: 8 and 16 fill one and two pages exactly, 9 and 17 open another. The applicant rows fix
// nine: 18 still gives two pages, 19 gives three.
TEST_F(GuildRecordsTest, TheTotalGivesThePageCountOfEachPageSize) {
    struct Case {
        const char* page;
        std::int32_t total;
        std::int32_t pages;
    };
    const std::vector<Case> cases = {
        {"guilds", 0, 0},  {"guilds", 8, 1},     {"guilds", 9, 2},     {"guilds", 16, 2},   {"guilds", 17, 3},
        {"members", 9, 2}, {"applicants", 9, 1}, {"applicants", 18, 2}, {"applicants", 19, 3}, {"skills", 9, 1},
        {"skills", 11, 2}, {"guilds", -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.total));
        // Held as the common base type, so the same checks run on the four page classes; total is
        // set and read by property name.
        rt::Ref<game::vo::PageData> page;
        std::string p = c.page;
        if (p == "guilds") page = rt::make<GuildInfoListVO>();
        else if (p == "members") page = rt::make<GuildMumberListVO>();
        else if (p == "applicants") page = rt::make<GuildRequestListVO>();
        else page = rt::make<GuildSkillListVO>();
        Changes ch;
        ch.watch(*page);
        rt::setProperty(*page, u"total", rt::Value(c.total));
        EXPECT_EQ(page->pageNum(), c.pages);
        // The total is kept as given: -3 reads back as -3, although it counts as 0 pages.
        EXPECT_EQ(rt::toInt32(rt::getProperty(*page, u"total")), c.total);
        // A new page already has 0 pages, so a total that gives 0 announces nothing. Otherwise one
        // event names pageNum, and none names total.
        EXPECT_EQ(ch.seen, c.pages ? std::vector<std::string>{"pageNum"} : std::vector<std::string>{});
    }
}

// Unusable figures become 0 and unusable entries are dropped, while the rest of the reply is still
// read. The text "17" counts as a number and gives 17 / 8, rounded up, so three pages; "many"
// gives 0.
TEST_F(GuildRecordsTest, ParsingAPageReadsItsFiguresAndEntriesOrDefaults) {
    struct Case {
        const char* name;
        const char* reply;
        std::int32_t total, current, pages;
        // An empty, null, missing or malformed list leaves dataList null rather than empty, so
        // readers must test it before use. The total is independent of that: a total of 3 with a
        // null list still gives one page.
        std::vector<std::string> ids;  // empty: dataList null
    };
    // In the row with mixed entries, 3, "g" and null are skipped and only g9 is kept, so positions
    // in dataList may differ from those in the reply.
    const std::vector<Case> cases = {
        {"a page", R"({"total":9,"current_page":2,"guilds":[{"guild_id":"g1"},{"guild_id":"g2"}]})", 9, 2, 2, {"g1", "g2"}},
        {"empty list", R"({"total":0,"guilds":[]})", 0, 0, 0, {}},
        {"null list", R"({"total":3,"guilds":null})", 3, 0, 1, {}},
        {"no list", R"({"current_page":4})", 0, 4, 0, {}},
        {"list not a list", R"({"total":2,"guilds":{"guild_id":"g1"}})", 2, 0, 1, {}},
        {"text total", R"({"total":"many","current_page":"x","guilds":[{"guild_id":"g7"}]})", 0, 0, 0, {"g7"}},
        {"numeric text total", R"({"total":"17"})", 17, 0, 3, {}},
        {"entries not objects", R"({"guilds":[3,"g",null,{"guild_id":"g9"}]})", 0, 0, 0, {"g9"}},
        {"duplicate keys stay", R"({"guilds":[{"guild_id":"g1","title":"A"},{"guild_id":"g1","title":"B"}]})", 0, 0, 0,
         {"g1", "g1"}},
        {"reply not an object", R"([1,2])", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = GuildInfoListVO::getInstanceByObject(json(c.reply));
        EXPECT_EQ(page->total(), c.total);
        EXPECT_EQ(page->currentPage(), c.current);
        EXPECT_EQ(page->pageNum(), c.pages);
        if (c.ids.empty()) {
            EXPECT_FALSE(page->dataList());
            continue;
        }
        ASSERT_TRUE(page->dataList());
        std::vector<std::string> ids;
        // Walks the entries in order instead of asking by key, because a look-up by key yields one
        // entry and would hide the second g1.
        for (const rt::Value& v : page->dataList()->arr()->items())
            ids.push_back(v.as<GuildInfoVO>()->guild_id.toUtf8());
        EXPECT_EQ(ids, c.ids);
    }
    // The key index finds the later of two entries with one key.
    auto page = GuildInfoListVO::getInstanceByObject(
        json(R"({"guilds":[{"guild_id":"g1","title":"A"},{"guild_id":"g1","title":"B"}]})"));
    EXPECT_EQ(page->dataList()->getValueByKey(rt::Value(u"g1")).as<GuildInfoVO>()->title, u"B");
}

// Each page class reads a list under its own name: guild_applicants, guild_members or
// guild_skills. The look-ups by key also pin what the entries are filed under, user_id for people
// and guild_skill_id for skills.
TEST_F(GuildRecordsTest, OtherPagesReadTheirOwnListAndUserId) {
    auto applicants = GuildRequestListVO::getInstanceByObject(
        json(R"({"user_id":"u7","total":1,"guild_applicants":[{"user_id":"a1","nickname":"Ann","level":12,"message":"hi"}]})"));
    EXPECT_EQ(applicants->user_id, u"u7");
    auto a = applicants->dataList()->getValueByKey(rt::Value(u"a1")).as<GuildRequestSimpleVO>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nickname, u"Ann");
    EXPECT_EQ(a->level, 12u);
    EXPECT_EQ(a->message, u"hi");

    auto members = GuildMumberListVO::getInstanceByObject(json(R"({"total":1,"guild_members":[{"user_id":"m1"}]})"));
    EXPECT_TRUE(members->dataList()->getValueByKey(rt::Value(u"m1")).as<GuildMumberVO>());

    auto skills = GuildSkillListVO::getInstanceByObject(json(R"({"user_id":"u1","guild_skills":[{"guild_skill_id":3,"level":1}]})"));
    EXPECT_EQ(skills->user_id, u"u1");
    // Skill keys are numbers: the unsigned 3 given here has to match the 3 parsed from the reply.
    EXPECT_TRUE(skills->dataList()->getValueByKey(rt::Value(3u)).as<GuildSkillSimpleVO>());
}

// The first entry creates the map, which is announced as dataList; the second goes into the
// existing map without an event. A listener bound to dataList therefore does not hear of later
// entries. Setting currentPage to 1 twice announces it twice, so asking for the same page again
// still reaches listeners.
TEST_F(GuildRecordsTest, TheFirstEntryAnnouncesTheMapOnceAndCurrentPageAlwaysAnnounces) {
    auto page = rt::make<GuildInfoListVO>();
    Changes ch;
    ch.watch(*page);
    page->addGuildInfo(GuildInfoVO::getInstanceByObject(json(R"({"guild_id":"a"})")));
    page->addGuildInfo(GuildInfoVO::getInstanceByObject(json(R"({"guild_id":"b"})")));
    page->currentPage(1);
    page->currentPage(1);
    EXPECT_EQ(ch.seen, (std::vector<std::string>{"dataList", "currentPage", "currentPage"}));
    EXPECT_EQ(page->dataList()->length(), 2);
}

// Secretaries are kept as a map and also offered as one line of markup, in which each nickname is
// a link whose event text is the secretary's id, with " | " between links.
TEST_F(GuildRecordsTest, AGuildRecordReadsItsFieldsAndSecretaries) {
    struct Case {
        const char* name;
        const char* object;
        // Here a present but null or malformed list does create an empty map, unlike the dataList
        // of a page; only a missing key leaves it null. The markup is an empty text in both cases.
        bool hasList;
        std::size_t secretaries;
        const char16_t* nicknames;
    };
    // Id and nickname are escaped before they go into the markup: a ' in the id becomes &apos;, so
    // it cannot end the href value early, and <b> in a nickname shows as text.
    const std::vector<Case> cases = {
        {"none named", R"({"guild_id":"g"})", false, 0, u""},
        {"null list", R"({"guild_id":"g","secretaries":null})", true, 0, u""},
        {"one", R"({"secretaries":[{"secretary_id":"s1","secretary_nickname":"Ann"}]})", true, 1,
         u"<a href='event:s1'>Ann</a>"},
        {"two", R"({"secretaries":[{"secretary_id":"s1","secretary_nickname":"Ann"},{"secretary_id":"s2","secretary_nickname":"Bo"}]})",
         true, 2, u"<a href='event:s1'>Ann</a> | <a href='event:s2'>Bo</a>"},
        {"crafted name and id are escaped",
         R"({"secretaries":[{"secretary_id":"x'><a href='event:showRole","secretary_nickname":"<b>Eve</b>"}]})", true, 1,
         u"<a href='event:x&apos;&gt;&lt;a href=&apos;event:showRole'>&lt;b&gt;Eve&lt;/b&gt;</a>"},
        {"list not a list", R"({"secretaries":"Ann"})", true, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = GuildInfoVO::getInstanceByObject(json(c.object));
        EXPECT_EQ(static_cast<bool>(g->secretaries), c.hasList);
        if (g->secretaries) {
            EXPECT_EQ(g->secretaries->length(), c.secretaries);
        }
        EXPECT_EQ(g->secretaries_nickname(), rt::String(c.nicknames));
    }
    // The reply sets is_require_join to true on purpose, to show that the field stays false after
    // parsing.
    auto g = GuildInfoVO::getInstanceByObject(json(
        R"({"guild_id":"g5","title":"Wind","level":3,"owner_id":"o","owner_nickname":"Olga","members":12,"members_limit":30,
            "declaration":"d","notice":"n","coins":500,"title_golds":100,"score":77,"is_require_join":true})"));
    EXPECT_EQ(rt::toString(g->hashMapKey()), u"g5");
    EXPECT_EQ(g->level, 3u);
    EXPECT_EQ(g->members, 12u);
    EXPECT_EQ(g->members_limit, 30u);
    EXPECT_EQ(g->coins, 500u);
    EXPECT_EQ(g->title_golds, 100u);
    EXPECT_EQ(g->score, 77u);
    EXPECT_EQ(g->owner_nickname, u"Olga");
    EXPECT_FALSE(g->is_require_join);  // the client's own mark: never read from a reply
}

// The rights object is created only when the key "rights" holds an object. A missing key or the
// number 7 leaves guildRightVO null, and a reply key that happens to be called guildRightVO has no
// effect.
TEST_F(GuildRecordsTest, AMembershipTakesItsRightsOnlyFromRights) {
    struct Case {
        const char* name;
        const char* object;
        bool rights;
        bool admit, award;
    };
    const std::vector<Case> cases = {
        {"no rights", R"({"guild_id":"g","office":"MEMBER"})", false, false, false},
        {"rights", R"({"guild_id":"g","rights":{"admit":true,"award":true}})", true, true, true},
        {"rights not an object", R"({"guild_id":"g","rights":7})", false, false, false},
        {"own key of the field name ignored", R"({"guild_id":"g","guildRightVO":{"admit":true}})", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = GuildRoleInfoVO::getInstanceByObject(json(c.object));
        EXPECT_EQ(r->guild_id, u"g");
        // Fatal on a mismatch, so the rights are compared only when their presence is as expected.
        ASSERT_EQ(static_cast<bool>(r->guildRightVO), c.rights);
        if (r->guildRightVO) {
            EXPECT_EQ(r->guildRightVO->admit, c.admit);
            EXPECT_EQ(r->guildRightVO->award, c.award);
            // None of the replies names bid, so it has to stay false: a right is held only if the
            // reply grants it.
            EXPECT_FALSE(r->guildRightVO->bid);
        }
    }
    auto r = GuildRoleInfoVO::getInstanceByObject(
        json(R"({"guild_id":"g","office":"OFFICER","member_level":2,"donations":40,"is_guild_owner":true,"is_has_rewards":true,"score":9})"));
    EXPECT_EQ(r->office, u"OFFICER");
    EXPECT_EQ(r->member_level, 2u);
    EXPECT_EQ(r->donations, 40u);
    EXPECT_TRUE(r->is_guild_owner);
    EXPECT_TRUE(r->is_has_rewards);
    EXPECT_EQ(r->score, 9u);
}

// Two derived parts of a member: a number for ordering by office, and an honour object completed
// from the static table by its id.
TEST_F(GuildRecordsTest, AMemberRanksItsOfficeAndCompletesItsHonour) {
    struct Case {
        const char* office;
        std::uint32_t rank;
    };
    // The office is compared exactly, so "chairman" in small letters ranks 0 like an unknown or
    // empty one. As 0 is below the chairman's 1, a plain ascending sort would put such members
    // first.
    for (const Case& c : std::vector<Case>{{"CHAIRMAN", 1}, {"SECRETARY", 2}, {"OFFICER", 3}, {"MEMBER", 4}, {"", 0},
                                           {"chairman", 0}, {"ADMIRAL", 0}}) {
        SCOPED_TRACE(c.office);
        // The office is pasted into the JSON unescaped, so the cases must not contain quotes or
        // backslashes.
        auto m = GuildMumberVO::getInstanceByObject(json(std::string(R"({"user_id":"u","office":")") + c.office + "\"}"));
        EXPECT_EQ(m->sort_office(), c.rank);
    }
    // Honour 2 is in the table and takes "Bosun" and 10 from it. Honour 9 is not, so its object
    // keeps the id and falls back on the member's own title and bonus_ratio, or 0 where the reply
    // has no ratio.
    struct Honour {
        const char* name;
        const char* object;
        bool hasHonour;
        std::uint32_t id;
        const char16_t* title;
        std::uint32_t ratio;
    };
    const std::vector<Honour> honours = {
        {"from the table", R"({"user_id":"u","title":"Captain","honor":2})", true, 2, u"Bosun", 10},
        {"missing from the table", R"({"user_id":"u","title":"Captain","honor":9})", true, 9, u"Captain", 0},
        {"missing, own ratio", R"({"user_id":"u","title":"Captain","honor":9,"bonus_ratio":4})", true, 9, u"Captain", 4},
        {"no honour", R"({"user_id":"u","title":"Captain"})", false, 0, nullptr, 0},
    };
    for (const Honour& h : honours) {
        SCOPED_TRACE(h.name);
        auto m = GuildMumberVO::getInstanceByObject(json(h.object));
        // The member's own title stays "Captain" even when the table gives the honour another one.
        EXPECT_EQ(m->title, u"Captain");
        ASSERT_EQ(static_cast<bool>(m->honor), h.hasHonour);
        // Also keeps the null title of the last row from being turned into a string.
        if (!m->honor) continue;
        EXPECT_EQ(m->honor->honor, h.id);
        EXPECT_EQ(m->honor->title, rt::String(h.title));
        EXPECT_EQ(m->honor->bonus_ratio, h.ratio);
    }
    auto m = GuildMumberVO::getInstanceByObject(json(R"({"user_id":"u9"})"));
    EXPECT_EQ(rt::toString(m->hashMapKey()), u"u9");
    // A reply without allow_offices still gives an object here, not null.
    EXPECT_TRUE(m->allow_offices.as<rt::DynObject>());
}

// Rows read from the tables keep their own texts, and skills parsed from replies are completed
// from them.
TEST_F(GuildRecordsTest, StaticTablesKeepTheirOwnRowsAndCompleteSkills) {
    auto honours = game::common::StaticData::getInstance()->guildHornorStaticData();
    ASSERT_EQ(honours->length(), 2);
    EXPECT_EQ(honours->getValueByKey(rt::Value(1u)).as<GuildHonorSimpleVO>()->title, u"Deckhand");
    auto skills = game::common::StaticData::getInstance()->guildSkillsStaticData();
    EXPECT_EQ(skills->getValueByKey(rt::Value(3u)).as<GuildSkillSimpleVO>()->require_guild_level, 2u);

    struct Case {
        const char* name;
        const char* object;
        const char16_t* title;
        std::uint32_t requireLevel, level, maxLevel, requireCoins;
        double donations;
    };
    // For the known skill 3 the title and the required guild level come from the table, so "reply"
    // gives way to "Trade", while level, max_level, donations and require_coins are the reply's.
    // Skill 8 has no row: it keeps the reply's title, and figures the reply leaves out are 0.
    const std::vector<Case> cases = {
        {"known", R"({"guild_skill_id":3,"title":"reply","level":2,"max_level":5,"donations":120.5,"require_coins":300})",
         u"Trade", 2, 2, 5, 300, 120.5},
        {"unknown keeps the reply", R"({"guild_skill_id":8,"title":"reply","level":1})", u"reply", 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = GuildSkillSimpleVO::getInstanceByObject(json(c.object));
        EXPECT_EQ(s->title, rt::String(c.title));
        EXPECT_EQ(s->require_guild_level, c.requireLevel);
        EXPECT_EQ(s->level, c.level);
        EXPECT_EQ(s->max_level, c.maxLevel);
        EXPECT_EQ(s->require_coins, c.requireCoins);
        EXPECT_DOUBLE_EQ(s->donations, c.donations);
    }
}

// A figure the reply leaves out is NaN, which keeps it apart from a real 0. NaN compares unequal
// to everything, itself included, so readers have to ask isnan.
TEST_F(GuildRecordsTest, BiddingFiguresStayNotANumberUntilNamed) {
    auto b = GuildBidVO::getInstanceByObject(json(R"({"current_coins":400})"));
    EXPECT_TRUE(std::isnan(b->guild_coins));
    EXPECT_DOUBLE_EQ(b->current_coins, 400);
    EXPECT_TRUE(std::isnan(b->history_coins));
}

// Equal log lines are separate events and must all survive. Filing them under their text would
// merge the two "a" lines into one.
TEST_F(GuildRecordsTest, LogsKeepDuplicateLinesInOrder) {
    auto model = game::model::GuildModelLocator::getInstance();
    // Award logs come as bare texts, worship logs as objects with a message and a time.
    auto awards = model->getGuildAwardHashMap(json(R"(["a","b","a"])"));
    ASSERT_EQ(awards->length(), 3);
    std::vector<std::string> lines;
    for (const rt::Value& v : awards->arr()->items()) lines.push_back(v.as<GuildAwardLogSimpleVO>()->log.toUtf8());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "a"}));
    auto worship = model->getWorShipHashMap(json(R"([{"message":"m1","time":"t1"},{"message":"m1","time":"t1"}])"));
    ASSERT_EQ(worship->length(), 2);
    // The second entry equals the first in both fields, so finding it at position 1 shows that
    // nothing was merged.
    EXPECT_EQ(worship->arr()->get(1).as<GuildWorShipLogSimpleVO>()->time, u"t1");
}

// The setter compares object identity, not content. Of the four events, the first is for the first
// role, the second for a new object with the same guild_id, the third for join_requires going from
// 0 to 1 and the last for clearing the role.
TEST_F(GuildRecordsTest, TheRootAnnouncesANewObjectButNotTheSameOneAgain) {
    auto guild = rt::make<GuildVO>();
    Changes ch;
    ch.watch(*guild);
    auto role = GuildRoleInfoVO::getInstanceByObject(json(R"({"guild_id":"g"})"));
    guild->role_guild(role);
    // Silent, since it is the same object. It follows that changing a role in place and setting it
    // again tells no listener; a new object is needed.
    guild->role_guild(role);
    guild->role_guild(GuildRoleInfoVO::getInstanceByObject(json(R"({"guild_id":"g"})")));
    // Silent as well, because 0 is the value it starts with.
    guild->join_requires(0);
    guild->join_requires(1);
    guild->worship_score = 5;  // plain
    guild->role_guild(nullptr);
    EXPECT_EQ(ch.seen, (std::vector<std::string>{"role_guild", "role_guild", "join_requires", "role_guild"}));
}

}  // namespace
