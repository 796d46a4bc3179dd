/*
 * Checks the model locators as a group: how their list builders treat missing, empty and null
 * input, that each getInstance() keeps giving the same object with its value objects in place, and
 * how the boss and story locators sort harbours and stories. The builder test runs one body over a
 * table of cases, so a new builder needs just a row there. The locators are singletons shared by
 * the tests, and some tests write to them: the harbour test sets the current harbour, and the
 * story test fills tables that the check of initial state expects to be unset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModelStaticSource.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/ArenaModelLocator.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/model/ChurchModelLocator.h"
#include "game/model/DockModelLocator.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/InnModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/model/RankModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"

using namespace game::model;
using game::utils::HashMap;

namespace {

using testsupport::json;
// Wraps both sides in rt::Value so that map entries and references can be compared by one call. As
// it rests on EXPECT_TRUE, a failure prints the expression and not the two values.
#define EXPECT_SAME(a, b) EXPECT_TRUE(rt::strictEquals(rt::Value(a), rt::Value(b)))

class LocatorsTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
    }
};

using Builder = std::function<rt::Ref<HashMap>(const rt::Value&)>;
// One list builder with the policy expected of it. The name serves just the failure trace, and
// carries a prefix such as "Fleet." where several locators have a method of the same name.
struct BuilderCase {
    const char* name;
    Builder build;
    bool missingIsNull;  // else a missing list gives an empty map
    // Short class name of the value objects in the map, compared with classOf() after conversion
    // to UTF-8.
    const char16_t* element;
    // The item lists' rule: rows that are not objects or have no item_id are skipped.
    bool itemRows = false;
};

// Builds the case table. The returned lambdas outlive this function, so they depend on
// getInstance() returning a reference to a Ref that stays alive; a Ref returned by value would end
// with the local that holds it.
std::vector<BuilderCase> builders() {
    const auto& a = AssistentModelLocator::getInstance();
    const auto& b = BossModelLocator::getInstance();
    const auto& f = FleetModelLocator::getInstance();
    const auto& g = GuildModelLocator::getInstance();
    const auto& p = PartnersModelLocator::getInstance();
    const auto& s = ShipyardModelLocator::getInstance();
    const auto& t = TaskModelLocator::getInstance();
    const auto& i = ItemModelLocator::getInstance();
// Gives methods of different classes the one signature of Builder. Capturing a reference by
// reference binds to the Ref it names, not to the local name a, b and so on. The macro is
// undefined after the table because so short a name would clash easily.
#define B(obj, op) [&obj](const rt::Value& v) { return obj->op(v); }
    return {
        {"getAssistentTaskHashMap", B(a, getAssistentTaskHashMap), true, u"AssistentTaskVO"},
        {"getAssistentRedeemHashMap", B(a, getAssistentRedeemHashMap), false, u"AssistentRedeemVO"},
        {"getAssistentGameListHashMap", B(a, getAssistentGameListHashMap), true, u"AssistentGameSimpleVO"},
        {"getAssistentOnlineListHashMap", B(a, getAssistentOnlineListHashMap), true, u"AssistentOnlineRewardSimpleVO"},
        {"getAssistentInviteListHashMap", B(a, getAssistentInviteListHashMap), true, u"AssistentInviteRewardSimpleVO"},
        {"getBossRankList", B(b, getBossRankList), false, u"BossArenaSimpleVO"},
        {"Fleet.getShowList", B(f, getShowList), false, u"FormationSimpleVO"},
        {"getCardList", B(f, getCardList), false, u"SpiritCardVO"},
        {"getWorShipHashMap", B(g, getWorShipHashMap), false, u"GuildWorShipLogSimpleVO"},
        {"getGuildAwardHashMap", B(g, getGuildAwardHashMap), false, u"GuildAwardLogSimpleVO"},
        {"getPartnersList", B(p, getPartnersList), false, u"PartnerSimpleVO"},
        {"getJobList", B(p, getJobList), false, u"JobSimpleVO"},
        {"getCultivateList", B(p, getCultivateList), false, u"CultivateSimpleVO"},
        {"Shipyard.getShowList", B(s, getShowList), false, u"ShipSimpleVO"},
        {"getInheritHashMap", B(s, getInheritHashMap), false, u"ShipSimpleVO"},
        {"getStuffHashMap", B(s, getStuffHashMap), false, u"ItemStuffVO"},
        {"getDesignHashMap", B(s, getDesignHashMap), false, u"ItemDesignVO"},
        {"Task.getShowList", B(t, getShowList), false, u"TaskSimpleVO"},
        {"getMapList", B(i, getMapList), false, u"ItemMapVO", true},
        {"getItemChestList", B(i, getItemChestList), false, u"ItemChestVO", true},
        {"getPropItemList", B(i, getPropItemList), false, u"ItemPropVO", true},
        {"getFragmentList", B(i, getFragmentList), false, u"ItemFragmentVO", true},
        {"getEquipList", B(i, getEquipList), false, u"EquipmentRoleSimpleVO", true},
        {"getStuffList", B(i, getStuffList), false, u"ItemStuffVO", true},
        {"getSpiritList", B(i, getSpiritList), false, u"ItemSpiritVO", true},
        {"getBookList", B(i, getBookList), false, u"ItemBookVO", true},
        {"getPotentialList", B(i, getPotentialList), false, u"ItemPotentialVO", true},
        {"getExpsList", B(i, getExpsList), false, u"ItemExpsVo", true},
        {"getGiftDayList", B(i, getGiftDayList), false, u"GiftDaySimpleVO"},
        {"getDesignList", B(i, getDesignList), false, u"ItemDesignVO", true},
    };
#undef B
}

// Gives "null" for a value that holds no object, so a wrong element shows up as a readable
// mismatch instead of a null dereference.
std::string classOf(const rt::Value& v) {
    auto o = v.as<rt::Object>();
    return o ? o->classInfo().shortName().toUtf8() : "null";
}

TEST_F(LocatorsTest, ListBuildersFollowTheirPolicyForMissingEmptyAndNullElements) {
    for (const BuilderCase& c : builders()) {
        SCOPED_TRACE(c.name);
        // Neither input is a list: the first is null, the second an object with no index keys.
        // Both must be treated alike by a builder.
        for (const char* missing : {"null", "{\"a\":1}"}) {
            auto map = c.build(json(missing));
            // Holds in both directions: a builder marked missingIsNull must return null, and the
            // others must return a map, which is then checked to be empty.
            EXPECT_EQ(!map, c.missingIsNull) << missing;
            if (map) {
                EXPECT_EQ(map->length(), 0);
            }
        }
        // An empty array is not a missing list, so even the builders that return null above must
        // give a map here.
        auto empty = c.build(json("[]"));
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->length(), 0);

        // In list order, one value object per element; an element without data is kept, except
        // in the item lists, which skip it and a row without item_id.
        auto map = c.build(json(
            R"([{"pack_id":3,"item_id":3,"name":"a"},null,{"pack_id":4,"item_id":4,"name":"b"},{"name":"c"}])"));
        ASSERT_TRUE(map);
        // Of the four elements, the item lists drop the null and the row with just a name. The row
        // with item_id 4 therefore moves up from index 2 to index 1, and the length is 2.
        if (c.itemRows) {
            ASSERT_EQ(map->length(), 2);
            EXPECT_EQ(classOf(map->getValueByIndex(1)), rt::String(c.element).toUtf8());
        } else {
            // The null element keeps its place at index 1, so the row with item_id 4 is still at
            // index 2. Dropping the null would shorten the map to 3 and shift the later rows.
            ASSERT_EQ(map->length(), 4);
            EXPECT_EQ(classOf(map->getValueByIndex(2)), rt::String(c.element).toUtf8());
        }
        EXPECT_EQ(classOf(map->getValueByIndex(0)), rt::String(c.element).toUtf8());
        // The first map is still held by empty, so a new map cannot reuse its address and the
        // comparison really tells two objects apart.
        EXPECT_NE(c.build(json("[]")), empty) << "a new map on every call";
    }
}

// Two builders are enough to show two key fields: user_id for the boss ranks and name for the
// cultivate options.
TEST_F(LocatorsTest, KeyedElementsAreFoundByTheirKeyAndTheLaterDuplicateWins) {
    auto ranks = BossModelLocator::getInstance()->getBossRankList(
        json(R"([{"user_id":"u1","rank":1},{"user_id":"u2"},{"user_id":"u1","rank":3}])"));
    // A repeated key does not remove a row: all three stay reachable by index, while the key u1
    // leads to the last of them, index 2 with rank 3.
    ASSERT_EQ(ranks->length(), 3);
    EXPECT_SAME(ranks->getValueByKey(rt::Value(u"u1")), ranks->getValueByIndex(2));
    auto options = PartnersModelLocator::getInstance()->getCultivateList(json(R"([{"name":"drill"}])"));
    EXPECT_SAME(options->getValueByKey(rt::Value(u"drill")), options->getValueByIndex(0));
}

TEST_F(LocatorsTest, EachLocatorIsOneInstanceWithItsValueObjectsCreated) {
    // get returns the bare address as const void* so that locators of unrelated types fit in one
    // vector. created tests the state expected of a locator once getInstance() has returned it.
    struct Case { const char* name; std::function<const void*()> get; std::function<bool()> created; };
    const std::vector<Case> cases = {
        {"Arena", [] { return ArenaModelLocator::getInstance().get(); }, [] { return !!ArenaModelLocator::getInstance()->arenaVO; }},
        {"Assistent", [] { return AssistentModelLocator::getInstance().get(); },
         [] { return !!AssistentModelLocator::getInstance()->assistentVO; }},
        {"AutoTrade", [] { return AutoTradeModelLocator::getInstance().get(); },
         [] { const auto& l = AutoTradeModelLocator::getInstance(); return l->autoTrade && !l->selectHaboar; }},
        {"Boss", [] { return BossModelLocator::getInstance().get(); },
         [] { const auto& l = BossModelLocator::getInstance(); return l->bossBattleVO && l->bossLifeTimeDisplay == 1; }},
        {"Church", [] { return ChurchModelLocator::getInstance().get(); }, [] { return !!ChurchModelLocator::getInstance()->bless; }},
        {"Dock", [] { return DockModelLocator::getInstance().get(); },
         [] { const auto& l = DockModelLocator::getInstance(); return l->dockInfo && l->tab == 0; }},
        {"Fleet", [] { return FleetModelLocator::getInstance().get(); },
         [] {
             // The two skill fields must start out null, unlike the other three, which must
             // already hold an object.
             const auto& l = FleetModelLocator::getInstance();
             return l->formationVO && l->spiritDivinationPerfectVO && l->spiritSelectCardVO && !l->skillVO && !l->skillVO2;
         }},
        {"Governor", [] { return GovernorModelLocator::getInstance().get(); },
         [] { const auto& l = GovernorModelLocator::getInstance(); return l->peeragesVO && l->investVO && l->harborArenaVO; }},
        {"Guild", [] { return GuildModelLocator::getInstance().get(); },
         [] {
             const auto& l = GuildModelLocator::getInstance();
             return l->guildRequestListVO && l->guildInfoListVO && l->guildMumberListVO && l->guildVO && l->guildSkillListVO;
         }},
        {"Information", [] { return InformationModelLocator::getInstance().get(); },
         [] {
             // tabName must be a null string, which isNull() checks for, so comparing its text
             // with an empty one would not say the same.
             const auto& l = InformationModelLocator::getInstance();
             return l->mailsVO && l->reportsVO && l->friendsVO && l->findingVO && l->blackListVO && !l->forALegionMail &&
                    l->tabName.isNull();
         }},
        {"Inn", [] { return InnModelLocator::getInstance().get(); },
         [] {
             // icertain_price has to exist and be empty. The pointer is tested first, since &&
             // then keeps length() from being called on null.
             const auto& l = InnModelLocator::getInstance();
             return l->innInfo && l->innGambleVO && l->icertain_price && l->icertain_price->length() == 0;
         }},
        {"Partners", [] { return PartnersModelLocator::getInstance().get(); },
         [] { return !!PartnersModelLocator::getInstance()->partnersVO; }},
        {"Rank", [] { return RankModelLocator::getInstance().get(); }, [] { return !!RankModelLocator::getInstance()->roleRankVO; }},
        {"Shipyard", [] { return ShipyardModelLocator::getInstance().get(); },
         [] { return !!ShipyardModelLocator::getInstance()->sellShips; }},
        {"Story", [] { return StoryModelLocator::getInstance().get(); },
         [] {
             // The main and sub tables stay unset until creatData() is called, which the story
             // test further down does on this same instance.
             const auto& l = StoryModelLocator::getInstance();
             return l->story && l->lastSelectFrotsInStory && l->raiderIdDict && l->responesData.isNull() &&
                    !l->mainStaticData && !l->subStaticData;
         }},
        {"Task", [] { return TaskModelLocator::getInstance().get(); },
         [] {
             const auto& l = TaskModelLocator::getInstance();
             return l->main && l->daily && l->profession && l->npcMsg && l->achievementManageVO;
         }},
        {"Item", [] { return ItemModelLocator::getInstance().get(); },
         [] {
             // Most of the lists exist from the start, but stuffsItemList and designsItemList are
             // expected to be null, so code that reads those two must allow for that.
             const auto& l = ItemModelLocator::getInstance();
             return l->cheatItemsList && l->mapsItems && l->fragmentItems && l->propsItemsList && l->equipsItemList &&
                    l->giftListVO && !l->stuffsItemList && !l->designsItemList;
         }},
    };
    for (const Case& c : cases) {
        // c.get() is called twice on purpose: each call goes through getInstance() again, and
        // equal addresses mean no second locator was made.
        EXPECT_EQ(c.get(), c.get()) << c.name;
        EXPECT_TRUE(c.created()) << c.name;
    }
    // Keeps the value object from one call and compares it after another. If getInstance() set up
    // its value objects again, the instance could be the same and investVO still differ.
    auto vo = GovernorModelLocator::getInstance()->investVO;
    EXPECT_EQ(GovernorModelLocator::getInstance()->investVO, vo) << "init runs once";
}

// Only getInstance() makes a locator.
static_assert(ClosedSingleton<ArenaModelLocator> && ClosedSingleton<AutoTradeModelLocator> &&
              ClosedSingleton<GovernorModelLocator> && ClosedSingleton<ChurchModelLocator>);

// isBossHarbor() takes no argument and answers from the current harbour in the main value object,
// so each case sets that first. The harbour of the last case, 1, stays set when the loop ends.
TEST_F(LocatorsTest, BossHarbours) {
    struct Case { int harbor; bool boss; };  // -1: no current harbour
    auto& main = MainModelLocator::getInstance()->main;
    // 29 lies between the two boss harbours 28 and 31 and must give false, so a range test would
    // not do.
    for (const Case& c : std::vector<Case>{{-1, false}, {28, true}, {31, true}, {29, false}, {1, false}}) {
        rt::Ref<game::vo::harbor::HarborSimpleVO> harbor;
        // harbor_id is unsigned, so -1 must not reach the cast, where it would become 4294967295.
        // The reference stays null instead, and isBossHarbor() has to answer false for it.
        if (c.harbor >= 0) {
            harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
            harbor->harbor_id = static_cast<std::uint32_t>(c.harbor);
        }
        main->harbor(harbor);
        EXPECT_EQ(BossModelLocator::getInstance()->isBossHarbor(), c.boss) << c.harbor;
    }
}

// Covers both ways of telling the stories apart: getTabByStoryID() for a single id, and
// creatData(), which splits the whole table. With four stories and just number 2 on the sub tab,
// the split must give 3 and 1.
TEST_F(LocatorsTest, StoriesWhoseNameHoldsR1AreSideStories) {
    const auto& story = StoryModelLocator::getInstance();
    struct Case { std::uint32_t id; const char* tab; };
    for (const Case& c : std::vector<Case>{{1, "main"}, {2, "sub"}, {3, "main"}, {4, "main"}})
        EXPECT_EQ(story->getTabByStoryID(c.id).toUtf8(), c.tab) << c.id;

    story->creatData();
    // Holding the first table keeps it alive, so the table built by the second creatData() cannot
    // land at the same address and pass for the old one.
    auto first = story->mainStaticData;
    ASSERT_EQ(story->mainStaticData->length(), 3);
    ASSERT_EQ(story->subStaticData->length(), 1);
    auto table = game::common::StaticData::getInstance()->storyStaticData();
    // The sub table must hold the very entry of the static table, under the same numeric key, and
    // not a copy.
    EXPECT_SAME(story->subStaticData->getValueByKey(rt::Value(2)), table->getValueByKey(rt::Value(2)));
    // With story 2 taken out, main holds stories 1, 3 and 4, so its index 2 matches index 3 of the
    // full table.
    EXPECT_SAME(story->mainStaticData->getValueByIndex(2), table->getValueByIndex(3));  // in table order
    story->creatData();
    EXPECT_NE(story->mainStaticData, first) << "rebuilt on every call";
    // Still 3 after the second call: adding to the old entries instead of starting over could have
    // given 6.
    EXPECT_EQ(story->mainStaticData->length(), 3);
}

}  // namespace
