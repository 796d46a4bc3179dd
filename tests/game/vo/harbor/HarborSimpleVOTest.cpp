/*
 * Checks how a harbour record is built from a parsed reply, updated in place by a later reply, and
 * gathered into a list that keeps reply order and finds by id. The fixture puts its own table
 * source into the shared resource slot, so a record for harbour 7 meets a static row while the
 * other ids used here meet none. The tests feed JSON through the factory or the update function
 * and read the fields back. Under an update, plain fields without a key reset, while equities,
 * nested objects and lists keep what they had.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/CommonNew.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborFacilitiesVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

using game::vo::harbor::HarborFacilitiesVO;
using game::vo::harbor::HarborSimpleVO;
using game::vo::harbor::HarborsVO;

namespace {

rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }

// The static harbour table holds harbour 7 ("Lisboa").
class HarbourTableSource : public modeltest::ModelStaticSource {
public:
    // Two table names are answered here, and any other name goes to the base source with keep
    // passed on unchanged.
    rt::Value getJson(const rt::String& name, bool keep) override {
        // The row's tax of 99 differs from the 5 that the overlay test sends, so copying the whole
        // row over a record would fail there.
        if (name == u"HarborsStaticData")
            return json(R"([{"harbor_id":7,"name":"lisboa","title":"Lisboa","introduction":"The gate",
                             "template":"south","bargirl_id":4,"region_id":2,"tax":99}])");
        if (name == u"CommoditiesStaticData") return json("[]");
        return ModelStaticSource::getJson(name, keep);
    }
};

class HarborSimpleVOTest : public ManualClockFixture {
protected:
    // The assignment to res() comes last, so the harbour source is the one in place when a test
    // body runs, whatever the two calls before it set up.
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::common::CommonNew::res() = rt::make<HarbourTableSource>();
    }
    static rt::Ref<HarborSimpleVO> harbour(const char* text) { return HarborSimpleVO::getInstanceByObject(json(text)); }
    // Works on the record passed in, so a test can hold the record and its nested objects across
    // the call and see which of them were replaced.
    static void update(const rt::Ref<HarborSimpleVO>& h, const char* text) {
        HarborSimpleVO::upDataInstanceByObject(json(text), h);
    }
};

// Reply and table disagree on six descriptive fields and the table wins each time, for example
// region 9 becomes 2. Harbour 8 has no row, so its reply values stand.
TEST_F(HarborSimpleVOTest, TheStaticTableOverlaysTheDescriptiveFields) {
    const auto h = harbour(R"({"harbor_id":7,"name":"n","title":"t","introduction":"i","template":"x","bargirl_id":1,
                               "region_id":9,"tax":5,"prosperity":300,"scale":"big","route_id":3})");
    EXPECT_EQ(h->name.toUtf8(), "lisboa");
    EXPECT_EQ(h->title.toUtf8(), "Lisboa");
    EXPECT_EQ(h->introduction.toUtf8(), "The gate");
    EXPECT_EQ(h->template_.toUtf8(), "south");
    EXPECT_EQ(h->bargirl_id, 4u);
    EXPECT_EQ(h->region_id, 2u);
    EXPECT_EQ(h->tax, 5u);  // the rest is the reply's
    EXPECT_EQ(h->prosperity, 300u);
    EXPECT_EQ(h->scale.toUtf8(), "big");
    EXPECT_TRUE(h->hasRoute());

    const auto unknown = harbour(R"({"harbor_id":8,"title":"t","region_id":9})");
    EXPECT_EQ(unknown->title.toUtf8(), "t");
    EXPECT_EQ(unknown->region_id, 9u);
    EXPECT_TRUE(unknown->last_bonus_time.isNull());  // a missing text key is null
    EXPECT_FALSE(unknown->hasRoute());
}

TEST_F(HarborSimpleVOTest, UpdatesInPlace) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;  // nullptr: no second update
        // The sum of the two equity keys: 125 + 30 = 155.
        std::uint32_t equity;
        // A list with entries sets the flag. An empty list leaves it as it was, false on a new
        // record and true on one already set.
        bool celebration;
    };
    const Case cases[] = {
        {"no equity keys", R"({"harbor_id":1})", nullptr, 0, false},
        {"both equities", R"({"harbor_id":1,"invest_equity":125,"challenge_equity":30})", nullptr, 155, false},
        {"equities kept without keys", R"({"harbor_id":1,"invest_equity":125,"challenge_equity":30})",
         R"({"harbor_id":1})", 155, false},
        {"empty celebration", R"({"harbor_id":1,"celebration":[]})", nullptr, 0, false},
        {"celebration", R"({"harbor_id":1,"celebration":[1]})", nullptr, 0, true},
        {"celebration is never cleared", R"({"harbor_id":1,"celebration":[1]})", R"({"harbor_id":1,"celebration":[]})",
         0, true},
    };
    for (const Case& c : cases) {
        const auto h = harbour(c.first);
        if (c.second) update(h, c.second);
        EXPECT_EQ(h->equity, c.equity) << c.name;
        EXPECT_EQ(h->isCelebration, c.celebration) << c.name;
    }
}

// A reply row reads the same whether it is narrow or wider than an object searches linearly
// (extra members of its own put it past that bound), and an update that lacks the plain fields
// resets them while the equities it lacks keep their values.
TEST_F(HarborSimpleVOTest, WideAndNarrowRowsReadAlike) {
    // Each added member brings its own leading comma, as in ,"extra0":0, so the padding can follow
    // any member that is already there.
    std::string padding;
    for (int i = 0; i < 40; ++i) padding += ",\"extra" + std::to_string(i) + "\":" + std::to_string(i);
    // The row is left without its closing brace, because the loop appends the padding, or nothing,
    // before closing it.
    const std::string row = R"({"harbor_id":8,"title":"Porto","region_id":9,"tax":5,"prosperity":300,"scale":"big",)"
                            R"("last_bonus_time":"noon","invest_equity":125,"challenge_equity":30,"staticCommodities":[1,2],)"
                            R"("celebration":[1],"facilities":{"tavernLevel":4})";
    for (const std::string& extra : {std::string(), padding}) {
        SCOPED_TRACE(extra.empty() ? "narrow" : "wide");
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for the view that the parser reads.
        const auto h = HarborSimpleVO::getInstanceByObject(rt::JSON::parse(std::string_view(row + extra + "}")));
        EXPECT_EQ(h->harbor_id, 8u);
        EXPECT_EQ(h->title.toUtf8(), "Porto");
        EXPECT_EQ(h->region_id, 9u);
        EXPECT_EQ(h->tax, 5u);
        EXPECT_EQ(h->prosperity, 300u);
        EXPECT_EQ(h->scale.toUtf8(), "big");
        EXPECT_EQ(h->last_bonus_time.toUtf8(), "noon");
        EXPECT_EQ(h->equity, 155u);
        EXPECT_TRUE(h->isCelebration);
        ASSERT_TRUE(h->staticCommodities);
        EXPECT_EQ(h->staticCommodities->length(), 2);
        EXPECT_EQ(h->facilities()->tavernLevel, 4u);

        // Besides the padding, this reply holds just the id. The commodity list and the facilities
        // survive it along with the equities, while text fields go back to null and numbers to 0.
        HarborSimpleVO::upDataInstanceByObject(rt::JSON::parse(std::string_view("{\"harbor_id\":8" + extra + "}")), h);
        EXPECT_EQ(h->tax, 0u);
        EXPECT_EQ(h->prosperity, 0u);
        EXPECT_TRUE(h->title.isNull());
        EXPECT_TRUE(h->last_bonus_time.isNull());
        EXPECT_EQ(h->equity, 155u);
        EXPECT_EQ(h->staticCommodities->length(), 2);
        EXPECT_EQ(h->facilities()->tavernLevel, 4u);
    }
}

TEST_F(HarborSimpleVOTest, AbsentOrNullObjectsKeepTheOldOnes) {
    const auto h = harbour(R"({"harbor_id":1,"guild":{"id":3},"facilities":{"tavernLevel":4},
                               "specialties":[{"id":11}],"staticCommodities":[1,2],"discoverer":{"uid":"u"}})");
    // These refs hold the first objects across the update, so the comparisons below are made
    // against the originals.
    const auto guild = h->guild;
    const auto facilities = h->facilities();
    const auto specialties = h->specialties;
    ASSERT_TRUE(guild);
    EXPECT_EQ(facilities->tavernLevel, 4u);
    ASSERT_EQ(specialties->length(), 1);
    EXPECT_TRUE(specialties->get(0).as<game::vo::exchange::SpecialItemVO>());
    EXPECT_TRUE(h->discoverer);

    update(h, R"({"harbor_id":1,"guild":null,"facilities":null,"specialties":"none","discoverer":0})");
    EXPECT_EQ(h->guild, guild);
    EXPECT_EQ(h->facilities(), facilities);
    EXPECT_EQ(h->specialties, specialties);  // not an array: kept
    EXPECT_TRUE(h->discoverer);
    EXPECT_EQ(h->staticCommodities->length(), 2);

    // Here staticCommodities differs from specialties: a value of the wrong kind drops the list,
    // although the update above, which lacked the key, kept it.
    update(h, R"({"harbor_id":1,"staticCommodities":"x"})");
    EXPECT_FALSE(h->staticCommodities);  // present but no array: null
}

TEST_F(HarborSimpleVOTest, FacilitiesNotifyOnce) {
    const auto h = harbour(R"({"harbor_id":1})");
    int changes = 0;
    // The listener is added after the record is built, so nothing the factory assigned is counted.
    // The name filter leaves out changes of other bound fields.
    h->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&](rt::Event& e) {
        if (static_cast<game::utils::bind::DataChangeEvent&>(e).valueName == u"facilities") ++changes;
    });
    update(h, R"({"harbor_id":1,"facilities":{"palaceLevel":2}})");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(h->facilities()->palaceLevel, 2u);
    update(h, R"({"harbor_id":1})");
    EXPECT_EQ(changes, 1);
}

TEST_F(HarborSimpleVOTest, BadSourcesGiveDefaults) {
    const auto fresh = HarborSimpleVO::getInstanceByObject(rt::null);
    EXPECT_EQ(fresh->harbor_id, 0u);
    // Even without a usable source the record has a facilities object and an empty specialties
    // list, not nulls.
    EXPECT_TRUE(fresh->facilities());
    EXPECT_EQ(fresh->specialties->length(), 0);
    // Each key holds the wrong kind of value. The text "x" and the object become 0, the number 5
    // becomes the text "5", and the text "yes" does not count as a celebration list.
    const auto typed = harbour(R"({"harbor_id":"x","tax":{},"title":5,"celebration":"yes","facilities":7})");
    EXPECT_EQ(typed->harbor_id, 0u);
    EXPECT_EQ(typed->tax, 0u);
    EXPECT_EQ(typed->title.toUtf8(), "5");
    EXPECT_FALSE(typed->isCelebration);
    EXPECT_EQ(typed->facilities()->terminalLevel, 0u);
}

TEST_F(HarborSimpleVOTest, HarbourListsKeepTheirOrderAndFindById) {
    // The ids are out of numeric order, so a map that sorted its keys would fail the index check
    // below.
    const auto list = HarborsVO::getInstanceByObject(json(R"([{"harbor_id":5},{"harbor_id":2},{"harbor_id":9}])"));
    ASSERT_EQ(list->harborHashMap->length(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->harborHashMap->getValueByIndex(i).as<HarborSimpleVO>()->harbor_id, std::uint32_t(i == 0 ? 5 : i == 1 ? 2 : 9));
    EXPECT_EQ(list->harborHashMap->getValueByKey(rt::Value(2u)).as<HarborSimpleVO>()->harbor_id, 2u);
    // A single record in place of the list is not wrapped into one; the result is an empty map.
    EXPECT_EQ(HarborsVO::getInstanceByObject(json(R"({"harbor_id":5})"))->harborHashMap->length(), 0);
}

}  // namespace
