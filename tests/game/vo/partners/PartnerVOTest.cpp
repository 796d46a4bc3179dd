// The officer records and the partners model: the builders (absent keys kept apart from empty
// ones, nested parts only from the object's own keys, a null nested part refused), the sort keys,
// the ability rows, the training tests, the texts and colours, the post record, and the model's
// change announcements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerEffectVO.h"
#include "game/vo/partners/PartnerPotentialInfoVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnerSuitableSimpleVO.h"
#include "game/vo/partners/PartnerSuitableVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/UiFixture.h"

namespace {

using game::vo::partners::JobSimpleVO;
using game::vo::partners::PartnerAttributesVO;
using game::vo::partners::PartnerEffectVO;
using game::vo::partners::PartnerSimpleVO;
using game::vo::partners::PartnerSuitableSimpleVO;
using game::vo::partners::PartnersVO;

// Parses with the runtime's own JSON reader, so the builders get the same kind of values here as
// from rt::JSON elsewhere; the text "null" gives a null value, which the refusal tests rely on.
rt::Value json(const std::string& text) { return rt::JSON::parse(std::string_view(text)); }

// Gives the partner tests a small language table to read their texts from. The records look texts
// up through the shared CommonNew::config(), so the table is installed before a test builds
// anything and removed again afterwards.
class PartnerVOTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        config = rt::make<testsupport::FixtureConfig>();
        // The first entry is the pattern of a requirement line, {0} the name and {1} the figures,
        // as in "Lead: 8 + 4;". The ability names are short on purpose of the expected texts
        // below; changing one here changes those too.
        config->texts = {{u"610087", u"{0}: {1};"},  {u"610014", u"Lead"},  {u"610015", u"Know"},
                         {u"610016", u"Sight"},      {u"610017", u"Fence"}, {u"610108", u"Total"},
                         {u"610057", u"at helm"},    {u"610059", u"at guns"}, {u"610064", u"in hold"}};
        game::common::CommonNew::config() = config;
    }
    void TearDown() override {
        // The config is shared by the whole process, so it is cleared here; otherwise the next
        // test would still find this test's table.
        game::common::CommonNew::config() = nullptr;
        ManualClockFixture::TearDown();
    }
    static rt::Ref<PartnerSimpleVO> partner(const std::string& text) { return PartnerSimpleVO::getInstanceByObject(json(text)); }
    rt::Ref<testsupport::FixtureConfig> config;
};

// base 8 in every ability; the current values and the pending result vary.
std::string trained(const std::string& attributes, const std::string& train, const std::string& more = "") {
    // The argument more goes in directly after the train object and before the closing brace, so
    // it has to start with a comma, as in ,"suitable":{...}, or be empty.
    return R"({"role_partner_id":"p1","base":{"leadership":8,"knowledge":8,"insight":8,"fencing":8},"attributes":)" +
           attributes + R"(,"train":)" + train + more + "}";
}

// sort_job is 1 with a post and 0 without. sort_captain is 0 for a ship id of "0", "" or the
// number 0, and 1 otherwise, which includes a missing id. canDismiss is true for a ship such as
// "s7", a post or a route, and canRoute is false for a post or a route only, so a captain may
// still be routed.
TEST_F(PartnerVOTest, ShipAndPostGiveTheSortKeysAndTheEngagement) {
    struct Case {
        const char* name;
        const char* row;
        std::uint32_t sortJob, sortCaptain;
        bool canDismiss, canRoute;
    };
    // The first row is the odd one: with role_ship_id missing, sort_captain is 1 as for a captain,
    // yet canDismiss is false as for a partner without a ship. The two methods therefore cannot
    // share one test for having a ship.
    const Case cases[] = {
        {"no role_ship_id: absent", R"({"role_partner_id":"p"})", 0, 1, false, true},
        {"ship \"0\"", R"({"role_partner_id":"p","role_ship_id":"0"})", 0, 0, false, true},
        {"ship \"\"", R"({"role_partner_id":"p","role_ship_id":""})", 0, 0, false, true},
        {"captain", R"({"role_partner_id":"p","role_ship_id":"s7"})", 0, 1, true, true},
        {"ship id as a number", R"({"role_partner_id":"p","role_ship_id":0})", 0, 0, false, true},
        {"on post 3", R"({"role_partner_id":"p","role_ship_id":"0","job_id":3})", 1, 0, true, false},
        {"on a route", R"({"role_partner_id":"p","role_ship_id":"0","route_id":"12"})", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = partner(c.row);
        EXPECT_EQ(p->sort_job(), c.sortJob);
        EXPECT_EQ(p->sort_captain(), c.sortCaptain);
        EXPECT_EQ(p->canDismiss(), c.canDismiss);
        EXPECT_EQ(p->canRoute(), c.canRoute);
    }
    // A build from a reply writes null over the "0" a fresh record starts with, so code that
    // compares role_ship_id with "0" sees a difference between the two.
    EXPECT_TRUE(partner(R"({"role_partner_id":"p"})")->role_ship_id.isNull());
    EXPECT_EQ(rt::make<PartnerSimpleVO>()->role_ship_id, u"0");  // a new record has no ship
}

// The first half reads a row with nothing but its id, the second a row with the optional parts
// filled. Most nested parts are null when their key is missing; captain_effects is the exception
// and is an empty list, so it can be walked without a null check.
TEST_F(PartnerVOTest, AnObjectWithoutTheOptionalKeysKeepsTheDefaults) {
    auto p = partner(R"({"role_partner_id":"p1"})");
    EXPECT_EQ(rt::toString(p->hashMapKey()), u"p1");
    EXPECT_EQ(p->max_attributes_add, 0u);
    EXPECT_FALSE(p->attributes);
    EXPECT_FALSE(p->train);
    EXPECT_FALSE(p->cultivateArray);
    ASSERT_TRUE(p->captain_effects);
    EXPECT_EQ(p->captain_effects->length(), 0);
    EXPECT_FALSE(p->partnerPotentialInfoVO);
    EXPECT_FALSE(p->base);
    EXPECT_FALSE(p->suitable);
    // Texts read by hand: a missing key is absent, a present empty one is "".
    EXPECT_TRUE(p->title.isNull());
    EXPECT_TRUE(p->magic.isNull());
    // A present empty text is checked twice, once for its content and once for not being null,
    // because a missing title has to stay distinguishable from an empty one.
    EXPECT_EQ(partner(R"({"title":"","magic":""})")->title, u"");
    EXPECT_FALSE(partner(R"({"title":""})")->title.isNull());

    // Numbers may arrive as text and flags as numbers: "30" is read as 30, "4" as 4 and
    // is_superman 1 as true.
    auto full = partner(R"({"role_partner_id":"p2","max_attributes_add":"30","is_superman":1,"rare":"4",
        "attributes":{"leadership":42,"drive":3},"train":{"fencing":2},
        "enhances":[{"name":"PE01","title":"Drill","coins":100,"golds":0},{"name":"PE02","golds":5}],
        "potential_info":{"current":2,"next_add":5,"require":3},
        "captain_effects":[{"effect":"speed","title":"Fast","job_id":0,"add":5}]})");
    EXPECT_EQ(full->max_attributes_add, 30u);
    EXPECT_TRUE(full->is_superman);
    EXPECT_EQ(full->rare, 4u);
    EXPECT_EQ(full->attributes->leadership, 42u);
    EXPECT_EQ(full->attributes->drive, 3u);
    EXPECT_EQ(full->train->fencing, 2u);
    ASSERT_TRUE(full->cultivateArray);
    EXPECT_EQ(full->cultivateArray->length(), 2);
    // The enhances are kept in a map keyed by their name, so the second row is found by "PE02"
    // without knowing its place.
    auto pe2 = full->cultivateArray->getValueByKey(rt::Value(u"PE02")).as<game::vo::partners::CultivateSimpleVO>();
    ASSERT_TRUE(pe2);
    EXPECT_EQ(pe2->golds, 5u);
    EXPECT_EQ(full->partnerPotentialInfoVO->next_add, 5u);
    EXPECT_EQ(full->captain_effects->getValueByIndex(0).as<PartnerEffectVO>()->add, 5u);
}

// Building must not change the source, as one parsed row may be built from more than once.
// Comparing the row's text before and after would show a member added, removed or altered at any
// depth that the text covers.
TEST_F(PartnerVOTest, TheBuildersLeaveTheirSourceAloneAndTwoBuildsAreEqual) {
    const rt::Value row = json(R"({"role_partner_id":"p1","title":"Anna","job_id":2,
        "suitable":{"strongest_ability":["LEADERSHIP"],"suitable_job":[{"job_id":2,"title":"Helm"}]},
        "effects":[{"title":"a"}],"base":{"leadership":3}})");
    const std::string before = rt::JSON::stringify(row).toUtf8();
    auto a = PartnerSimpleVO::getInstanceByObject(row);
    auto b = PartnerSimpleVO::getInstanceByObject(row);
    EXPECT_EQ(rt::JSON::stringify(row).toUtf8(), before);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->title, b->title);
    EXPECT_EQ(a->suitable->suitableJobString, b->suitable->suitableJobString);
    // One effect in both records shows that the second build did not append to a list filled by
    // the first.
    EXPECT_EQ(a->effects->length(), 1);
    EXPECT_EQ(b->effects->length(), 1);
    EXPECT_NE(a->suitable.get(), b->suitable.get());
}

// Two row numbers come from the posts, with -1 for no row. hightLine uses the partner's own job_id
// when it is not 0 and otherwise the suitable posts; suitJobLine looks at the suitable posts only.
// The joined text puts " | " between titles, so two posts without titles give just " | ".
TEST_F(PartnerVOTest, SuitablePostsJoinTheirTitlesAndGiveTheAbilityRows) {
    struct Case {
        const char* name;
        const char* suitable;  // JSON, or nullptr for no key
        std::uint32_t job;
        const char* joined;
        std::int32_t suitJobLine, hightLine;
    };
    // The number of strongest abilities sets how many suitable posts are read, and the last one
    // with a row wins. With two abilities and posts 1, 6 and 2, reading stops after 6 and gives
    // rows 3 and 2, though all three titles are joined. With posts 4 and 12 the second has no row,
    // so 2 and 1 from post 4 stay. With three abilities and one post, reading ends at the end of
    // the list.
    const Case cases[] = {
        {"post 2", nullptr, 2, "", -1, 0},
        {"post 9", nullptr, 9, "", -1, -1},
        {"no post, no suitable", nullptr, 0, "", -1, -1},
        {"no post, one ability, post 6", R"({"strongest_ability":["INSIGHT"],"suitable_job":[{"job_id":6,"title":"Lookout"}]})",
         0, "Lookout", 3, 2},
        {"two abilities read posts 1 and 6 only",
         R"({"strongest_ability":["LEADERSHIP","FENCING"],"suitable_job":[{"job_id":1,"title":"Mate"},
             {"job_id":6,"title":"Lookout"},{"job_id":2,"title":"Helm"}]})",
         0, "Mate | Lookout | Helm", 3, 2},
        {"a post outside the table keeps the earlier row",
         R"({"strongest_ability":["A","B"],"suitable_job":[{"job_id":4},{"job_id":12}]})", 0, " | ", 2, 1},
        {"more abilities than posts", R"({"strongest_ability":["A","B","C"],"suitable_job":[{"job_id":3}]})", 0, "",
         4, 3},
        {"no suitable_job key", R"({"strongest_ability":["A"]})", 0, "", -1, -1},
        {"the post decides over the kind", R"({"strongest_ability":["A"],"suitable_job":[{"job_id":6}]})", 5, "", 3,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string row = R"({"role_partner_id":"p","job_id":)" + std::to_string(c.job);
        if (c.suitable) row += std::string(R"(,"suitable":)") + c.suitable;
        auto p = partner(row + "}");
        // Without the key the record has no suitable part at all, so the joined text can only be
        // read in the other cases.
        if (c.suitable) {
            EXPECT_EQ(p->suitable->suitableJobString.toUtf8(), c.joined);
        }
        EXPECT_EQ(p->suitJobLine(), c.suitJobLine);
        EXPECT_EQ(p->hightLine(), c.hightLine);
    }
}

// Three tests look at the same pending result. isShowSaveOnly wants all four abilities to hold,
// suitJob only the first of the strongest abilities, and checkJobById the ones its post needs.
// Posts run from 1 to 8.
TEST_F(PartnerVOTest, ThePendingResultPassesTheTrainingTests) {
    // base 8 everywhere; "holds" when train.x >= attributes.x - 8.
    struct Case {
        const char* name;
        std::string row;
        bool saveOnly, suitJob;
        std::vector<std::uint32_t> passingPosts;
    };
    const std::string all12 = R"({"leadership":12,"knowledge":12,"insight":12,"fencing":12})";
    // With 12 now and a base of 8, a gain of 4 has to be kept. Fencing trained to 3 fails that,
    // which takes posts 1, 3, 4 and 6 out of the list. In the next row suitJob is true because
    // LEADERSHIP comes first and 9 >= 4, although KNOWLEDGE, second in the list, fails with 0. The
    // name "Lead" from the language table is not taken as an ability key, so suitJob is false
    // there even though every ability holds.
    const Case cases[] = {
        {"every gain kept", trained(all12, R"({"leadership":4,"knowledge":12,"insight":4,"fencing":4})"), true, false,
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"knowledge gain 4 kept, but posts 4 and 5 want the whole 12",
         trained(all12, R"({"leadership":4,"knowledge":5,"insight":4,"fencing":4})"), true, false, {1, 2, 3, 6, 7, 8}},
        {"fencing lowered", trained(all12, R"({"leadership":4,"knowledge":12,"insight":4,"fencing":3})",
                                    R"(,"suitable":{"strongest_ability":["FENCING"]})"),
         false, false, {2, 5, 7, 8}},
        {"leadership first and kept", trained(all12, R"({"leadership":9,"knowledge":0,"insight":0,"fencing":0})",
                                              R"(,"suitable":{"strongest_ability":["LEADERSHIP","KNOWLEDGE"]})"),
         false, true, {}},
        {"a lowered current value keeps every gain", trained(R"({"leadership":2})", R"({})",
                                                             R"(,"suitable":{"strongest_ability":["INSIGHT"]})"),
         true, true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"an ability key of the language table", trained(all12, all12, R"(,"suitable":{"strongest_ability":["Lead"]})"),
         true, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no train", R"({"role_partner_id":"p","base":{},"attributes":{}})", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = partner(c.row);
        EXPECT_EQ(p->isShowSaveOnly(), c.saveOnly);
        EXPECT_EQ(p->suitJob(), c.suitJob);
        std::vector<std::uint32_t> passing;
        // The loop goes one past the posts at both ends; 0 and 9 are in none of the expected
        // lists, so an unknown post must fail and not pass by default.
        for (std::uint32_t job = 0; job <= 9; ++job)
            if (p->checkJobById(job)) passing.push_back(job);
        EXPECT_EQ(passing, c.passingPosts);
    }
    // The example of post 4: train 5, current 12, base 8.
    EXPECT_FALSE(partner(trained(R"({"knowledge":12})", R"({"knowledge":5})"))->checkJobById(4));
}

// The stage is reached when no required amount exceeds the gain, which is the current value minus
// the base; equal amounts are enough. The sum is held against the four gains together, here 4 + 2
// + 0 + 0 = 6, so a required 7 fails.
TEST_F(PartnerVOTest, TheSupermanStageAndItsRequirementText) {
    struct Case {
        const char* name;
        const char* requires_;
        bool reached;
        const char* text;
    };
    // base 8 everywhere, current leadership 12 and knowledge 10: gains 4 and 2, total 6.
    const Case cases[] = {
        {"nothing required", R"({})", true, ""},
        {"the gains exactly", R"({"leadership":4,"knowledge":2,"sum":6})", true, "Lead: 8 + 4;Know: 8 + 2;Total:  + 6;"},
        {"one short in leadership", R"({"leadership":5})", false, "Lead: 8 + 5;"},
        {"the total one short", R"({"sum":7,"drive":99,"arithmetic":99})", false, "Total:  + 7;"},
        {"fencing and insight in that order", R"({"insight":1,"fencing":1})", false, "Fence: 8 + 1;Sight: 8 + 1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The train part is empty here and the stage is still reached in two rows: only the
        // current values count, not a pending result.
        auto p = partner(trained(R"({"leadership":12,"knowledge":10,"insight":8,"fencing":8})", "{}",
                                 std::string(R"(,"superman_requires":)") + c.requires_));
        EXPECT_EQ(p->checkReachSuperman(), c.reached);
        // The text has a line for each amount that is set, in the order leadership, knowledge,
        // fencing, insight, total, whatever the order of the keys. The total has no base, which
        // leaves the two blanks in "Total:  + 6;". drive and arithmetic give no line, even at 99.
        EXPECT_EQ(p->getSuperRequiresString().toUtf8(), c.text);
    }
    EXPECT_EQ(partner(R"({"superman_requires":{"sum":3}})")->getSuperRequiresString(), u"");  // no base
    EXPECT_FALSE(partner(R"({"superman_requires":{"sum":3}})")->checkReachSuperman());
    // The inn's candidate has no total line.
    auto kind = game::vo::inn::RecruitPartnerSimpleVO::getInstanceByObject(
        json(R"({"candidate_id":"c1","base":{"fencing":3},"superman_requires":{"fencing":2,"sum":9}})"));
    // The required sum of 9 is in the reply but gives no text here, unlike in the partner's own
    // version of the method.
    EXPECT_EQ(kind->getSuperRequiresString(), u"Fence: 3 + 2;");
}

TEST_F(PartnerVOTest, TextsAndColours) {
    // Five effects go in and four lines come out: the text stops after the fourth, and the last
    // line ends in a line break too.
    auto five = partner(R"({"captain_effects":[{"title":"a"},{"title":"b"},{"title":"c"},{"title":"d"},{"title":"e"}]})");
    EXPECT_EQ(five->captainEffectString(), u"a\nb\nc\nd\n");
    EXPECT_EQ(partner(R"({"captain_effects":[]})")->captainEffectString(), u"");

    const std::pair<std::uint32_t, const char16_t*> status[] = {
        {0, u""}, {1, u"at helm"}, {3, u"at guns"}, {8, u"in hold"}, {9, u""}};
    for (const auto& [job, text] : status)
        EXPECT_EQ(partner(R"({"job_id":)" + std::to_string(job) + "}")->getStatusStringByJobId(), text) << job;

    // Rarities 1 to 5 have colours of their own. 0, 6 and -1 give white, so the argument has to be
    // checked at both ends before it picks a colour.
    const std::pair<std::int32_t, std::uint32_t> colours[] = {{0, 0xFFFFFF}, {1, 0xD2BA6B}, {2, 0x36C411}, {3, 0x00A2FF},
                                                              {4, 0xCD91FF}, {5, 0xF01F73}, {6, 0xFFFFFF}, {-1, 0xFFFFFF}};
    for (const auto& [rare, colour] : colours) EXPECT_EQ(PartnerSimpleVO::rareColor(rare), colour) << rare;

    auto sum = PartnerAttributesVO::getInstanceByObject(
        json(R"({"leadership":10,"knowledge":20,"insight":30,"fencing":40,"drive":50,"arithmetic":60})"));
    // The total is 10 + 20 + 30 + 40 = 100. drive and arithmetic are left out; with them it would
    // be 210.
    EXPECT_EQ(sum->all(), 100u);
}

// Null is not treated alike for all parts: base, attributes and train become none, while a null
// superman_requires, suitable or suitable post throws. An enhances that is an object instead of a
// list throws as well, where a missing key would just leave the field null.
TEST_F(PartnerVOTest, NullPartsAndSourcesAreRefusedOrGiveNone) {
    struct Case {
        const char* name;
        const char* row;
        bool throws;
    };
    const Case cases[] = {
        {"base null: no base", R"({"role_partner_id":"p","base":null})", false},
        {"attributes null: none", R"({"role_partner_id":"p","attributes":null,"train":null})", false},
        {"superman_requires null", R"({"role_partner_id":"p","superman_requires":null})", true},
        {"suitable null", R"({"role_partner_id":"p","suitable":null})", true},
        {"a suitable post null", R"({"suitable":{"suitable_job":[null]}})", true},
        {"enhances not a list", R"({"enhances":{"name":"PE01"}})", true},
        {"the partner itself null", "null", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.throws) {
            EXPECT_THROW(partner(c.row), rt::Error);
        } else {
            auto p = partner(c.row);
            EXPECT_FALSE(p->base);
            EXPECT_FALSE(p->attributes);
        }
    }
    // The refusal is not in these two builders: called with null they return no record and do not
    // throw.
    EXPECT_FALSE(PartnerAttributesVO::getInstanceByObject(rt::null));
    EXPECT_FALSE(PartnerEffectVO::getInstanceByObject(rt::null));
}

// A post without the partner key is vacant, but a partner key holding null is an error, so a reply
// has to leave the key out for an empty post.
TEST_F(PartnerVOTest, APostIsVacantUnlessItsObjectHoldsAPartner) {
    auto vacant = JobSimpleVO::getInstanceByObject(json(R"({"job_id":"3","title":"Guns","require_ability":"FENCING"})"));
    EXPECT_EQ(vacant->job_id, 3u);
    // The id came as the text "3" and the key is the number 3. A key left as text could miss a
    // lookup made with a number.
    EXPECT_TRUE(vacant->hashMapKey().isNumber());
    EXPECT_EQ(rt::toNumber(vacant->hashMapKey()), 3);
    EXPECT_EQ(vacant->title, u"Guns");
    EXPECT_FALSE(vacant->partner);
    auto held = JobSimpleVO::getInstanceByObject(json(R"({"job_id":6,"partner":{"role_partner_id":"p9","job_id":6}})"));
    ASSERT_TRUE(held->partner);
    EXPECT_EQ(held->partner->role_partner_id, u"p9");
    EXPECT_THROW(JobSimpleVO::getInstanceByObject(json(R"({"job_id":6,"partner":null})")), rt::Error);
    auto suitable = PartnerSuitableSimpleVO::getInstanceByObject(json(R"({"job_id":2,"partner":{"title":"Anna"}})"));
    ASSERT_TRUE(suitable->partner);
    EXPECT_EQ(suitable->partner->title, u"Anna");
}

// The setters compare objects by identity and numbers by value, and announce only a change. Of the
// calls below nine are announced; setting none over none, the same object again, or 3 over 3 stays
// silent.
TEST_F(PartnerVOTest, TheModelAnnouncesOnlyADifferentObjectOrValue) {
    auto model = rt::make<PartnersVO>();
    std::vector<std::string> seen;
    model->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&seen](rt::Event& e) {
        auto& change = static_cast<game::utils::bind::DataChangeEvent&>(e);
        // The suffix tells whether there was a value before. A change from the number 0 gives
        // ":old", since 0 is a value and not nullish.
        seen.push_back(change.valueName.toUtf8() + (change.oldValue.isNullish() ? ":none" : ":old"));
    });
    auto map = rt::make<game::utils::HashMap>();
    model->partnersHashMap(nullptr);                    // none over none
    model->partnersHashMap(map);                        // announced
    model->partnersHashMap(map);                        // the same object
    // The copy holds the same content as the map it replaces and is still announced, so comparing
    // contents in the setter would break this.
    model->partnersHashMap(rt::Ref<game::utils::HashMap>(rt::as<game::utils::HashMap>(map->clone())));  // a copy
    model->partnersHashMap(nullptr);                    // none over a map
    model->capacity_vip_requried(0);                    // its start value
    model->capacity_vip_requried(3);
    model->capacity_vip_requried(3);
    auto p = rt::make<PartnerSimpleVO>();
    model->seletePartner(p);
    model->seletePartner(p);
    model->addPantners(rt::make<game::vo::main::CoolDownSimpleVO>());
    model->otherJobsHashMap(map);
    model->jobsHashMap(map);
    model->cultivateArray(map);
    EXPECT_EQ(seen, (std::vector<std::string>{"partnersHashMap:none", "partnersHashMap:old", "partnersHashMap:old",
                                              "capacity_vip_requried:old", "seletePartner:none", "addPantners:none",
                                              "otherJobsHashMap:none", "jobsHashMap:none", "cultivateArray:none"}));
}

}  // namespace
