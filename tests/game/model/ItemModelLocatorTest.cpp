#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelStaticSource.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelNeighbours.h"
#include "game/model/StoryModelLocator.h"
#include "game/model/RequestPointManager.h"
#include "game/net/NetNeighbours.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

using game::model::ItemModelLocator;
using game::vo::item::GiftSimpleVO;

namespace {

rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }

class ItemModelLocatorTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
    }
    const rt::Ref<ItemModelLocator>& items() { return ItemModelLocator::getInstance(); }
    static std::vector<double> times(const rt::Value& gifts) {
        std::vector<double> t;
        for (const rt::Value& g : gifts.as<rt::Array>()->items()) t.push_back(rt::toNumber(g.as<rt::DynObject>()->get(u"next_take_time")));
        return t;
    }
    static const char* kGifts;
};
const char* ItemModelLocatorTest::kGifts = R"([{"pack_id":1,"next_take_time":30,"online_seconds":5},
                                              {"pack_id":2,"next_take_time":10,"online_seconds":0},
                                              {"pack_id":3,"next_take_time":20,"online_seconds":8}])";

TEST_F(ItemModelLocatorTest, TheGiftListStopsAtTheFirstGiftReadyToTakeAndSelectsIt) {
    struct Case { const char* gifts; std::vector<double> sorted; std::vector<std::uint32_t> shown; int selected; };
    const std::vector<Case> cases = {
        {kGifts, {10, 20, 30}, {2}, 2},
        {R"([{"pack_id":7,"next_take_time":"100","online_seconds":3},{"pack_id":8,"next_take_time":"9","online_seconds":0.5}])",
         {9, 100}, {8}, 8},  // numeric order, and 0.5 seconds left is below 1
        {R"([{"pack_id":5,"next_take_time":2,"online_seconds":4},{"pack_id":6,"next_take_time":1,"online_seconds":9}])",
         {1, 2}, {6, 5}, -1},  // every gift still has time left: all shown, none selected
        {"[]", {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifts);
        items()->giftListVO->selestGiftSimpleVO(rt::make<GiftSimpleVO>());
        rt::Value gifts = json(c.gifts);
        auto map = items()->getGiftList(gifts);
        EXPECT_EQ(times(gifts), c.sorted) << "sorted in place";
        std::vector<std::uint32_t> shown;
        for (const rt::Value& g : map->arr()->items()) shown.push_back(g.as<GiftSimpleVO>()->pack_id);
        EXPECT_EQ(shown, c.shown);
        auto selected = items()->giftListVO->selestGiftSimpleVO();
        if (c.selected < 0) {
            EXPECT_FALSE(selected);
        } else {
            ASSERT_TRUE(selected);
            EXPECT_EQ(selected->pack_id, std::uint32_t(c.selected));
            EXPECT_EQ(map->getValueByKey(rt::Value(c.selected)).as<GiftSimpleVO>(), selected);
        }
    }
}

TEST_F(ItemModelLocatorTest, TheNextOnlineGiftIsTheFirstWithTimeLeft) {
    std::vector<std::string> handed;
    items()->neighbours.onLindeGiftChange = [&](const rt::Ref<GiftSimpleVO>& g) {
        handed.push_back(g ? std::to_string(g->pack_id) : "none");
    };
    items()->initOnlineGiftListHandler(json(kGifts));
    items()->initOnlineGiftListHandler(json(R"([{"pack_id":4,"online_seconds":0}])"));
    items()->initOnlineGiftListHandler(json("[]"));
    EXPECT_EQ(handed, (std::vector<std::string>{"3", "none", "none"}));
}

TEST_F(ItemModelLocatorTest, CombinedListsKeepTheirKindOrderAndSkipAbsentLists) {
    auto kinds = [](const rt::Ref<game::utils::HashMap>& map) {
        std::vector<std::string> k;
        for (const rt::Value& v : map->arr()->items()) k.push_back(v.as<rt::Object>()->classInfo().shortName().toUtf8());
        return k;
    };
    auto both = items()->getDesignAndStuffList(rt::null, json(R"([{"item_id":1},{"item_id":2}])"), json(R"([{"item_id":3}])"));
    EXPECT_EQ(kinds(both), (std::vector<std::string>{"ItemStuffVO", "ItemStuffVO", "ItemExpsVo"}));

    EXPECT_EQ(items()->getOtherList(rt::null)->length(), 0) << "no kept item-list reply";
    rt::Value kept = json(R"({"potentials":[],"books":[{"item_id":5}],"maps":[{"item_id":1}],
                              "props":[{"item_id":2}],"spirits":[{"item_id":4}]})");
    items()->neighbours.itemData = [&] { return kept; };
    EXPECT_EQ(kinds(items()->getOtherList(json("[{}]"))),
              (std::vector<std::string>{"ItemMapVO", "ItemPropVO", "ItemSpiritVO", "ItemBookVO"}));
}

// ---- the model's neighbours: the request layer and the common update ---------------------

class ModelNeighboursWiringTest : public ItemModelLocatorTest {
protected:
    void SetUp() override {
        ItemModelLocatorTest::SetUp();
        game::model::MainModelLocator::getInstance();  // installs the model's neighbours
    }
    game::commands::common::UpdateCommand::Neighbours& update() {
        return game::commands::common::UpdateCommand::neighbours();
    }
};

TEST_F(ModelNeighboursWiringTest, SendsRecordRequestPointsAndRepliesBecomeUpdateEvents) {
    auto& net = game::net::NetNeighbours::get();
    net.requestPoints.setPointByAction(u"role/cd");
    auto point = game::model::RequestPointManager::getInstance()->getPointByAction(u"role/cd");
    EXPECT_EQ(game::model::RequestPointManager::getInstance()->getPointByAction(u"role/cd"), point) << "recorded";

    auto reply = rt::make<rt::DynObject>();
    auto event = net.update.makeEvent(reply);
    ASSERT_TRUE(rt::as<game::events::common::UpdateEvent>(event));
    EXPECT_EQ(event->type().toUtf8(), "CommonUpdateEvent");
    EXPECT_EQ(event->data.as<rt::DynObject>(), reply);
}

TEST_F(ModelNeighboursWiringTest, BattleModelsReachTheParkedBossAndStoryReplies) {
    auto& models = game::model::ModelNeighbours::get();
    auto parked = rt::make<rt::DynObject>();
    game::model::BossModelLocator::getInstance()->bossBattleVO->responseTempData = rt::Value(parked);
    EXPECT_EQ(models.boss.responseTempData().as<rt::DynObject>(), parked);
    EXPECT_TRUE(models.boss.bossDataTempData().isNull());

    auto story = rt::make<rt::DynObject>();
    models.story.setResponesData(rt::Value(story));
    EXPECT_EQ(game::model::StoryModelLocator::getInstance()->responesData.as<rt::DynObject>(), story);
    EXPECT_EQ(models.story.responesData().as<rt::DynObject>(), story);

    models.boss.setBossRankList(json("[]"));
    EXPECT_TRUE(game::model::BossModelLocator::getInstance()->bossBattleVO->bossRankHashMap);
}

TEST_F(ModelNeighboursWiringTest, GiftPacksFillTheItemModel) {
    rt::Value packs = json(kGifts);
    update().packs(packs);
    auto shown = items()->giftListVO->giftList->showList();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->length(), 1);
    ASSERT_TRUE(items()->giftListVO->selestGiftSimpleVO());
    EXPECT_EQ(items()->giftListVO->selestGiftSimpleVO()->pack_id, 2u);
    EXPECT_NE(shown->getValueByIndex(0).as<GiftSimpleVO>(), items()->giftListVO->selestGiftSimpleVO())
        << "the selected gift is the one of the second build";
}

TEST_F(ModelNeighboursWiringTest, TheEquipmentReplySetsTheFormationAndTheShips) {
    struct Case { const char* reply; bool formation; bool ships; };
    for (const Case& c : std::vector<Case>{{R"({"formation":{"formation_id":2}})", true, false},
                                           {R"({"ships":[{"role_ship_id":"s1"}]})", false, true}}) {
        auto& equips = items()->equipsItemList;
        equips->formation = nullptr;
        equips->ships = nullptr;
        update().equipReply(json(c.reply), u"items/getequips");
        EXPECT_EQ(!!equips->formation, c.formation) << c.reply;
        EXPECT_EQ(!!equips->ships, c.ships) << c.reply;
        if (equips->ships) {
            EXPECT_EQ(equips->ships->length(), 1);
        }
    }
}

TEST_F(ModelNeighboursWiringTest, AssistantRewardsAndTheBossReachTheirModels) {
    auto& assistent = game::model::AssistentModelLocator::getInstance()->assistentVO;
    update().assistant(json(R"({"online_rewards":[{},{}],"role_activity":{"points":3}})"));
    ASSERT_TRUE(assistent->onlineRewards);
    EXPECT_EQ(assistent->onlineRewards->length(), 2);
    EXPECT_FALSE(assistent->inviteRewards) << "only the keys present";
    EXPECT_TRUE(assistent->roleActivityVO.is<rt::DynObject>());

    auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    struct Case { const char* reply; const char* action; bool parked; };
    const std::vector<Case> cases = {
        {R"({"boss":{"life":5}})", "harbor/attack_boss", true},   // still alive: kept until the battle is left
        {R"({"boss":{"life":0}})", "harbor/attack_boss", false},
        {R"({"boss":{"life":5}})", "harbor/boss_info", false},
    };
    for (const Case& c : cases) {
        battle->bossDataTempData = rt::null;
        battle->bossVO = rt::null;
        rt::Value reply = json(c.reply);
        update().boss(reply, rt::String::fromUtf8(c.action));
        EXPECT_EQ(battle->bossDataTempData.is<rt::DynObject>(), c.parked) << c.reply << c.action;
        EXPECT_EQ(battle->bossVO.is<rt::DynObject>(), !c.parked) << c.reply << c.action;
    }
}

}  // namespace
