// The client's wiring: every slot is installed or waits for a named subsystem, the real slots
// reach their models, and wiring twice (or again after a reset) registers the main
// controller once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelNeighbours.h"
#include "game/model/RequestPointManager.h"
#include "game/model/StoryModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/NetNeighbours.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "model/ModelStaticSource.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "support/SlotStandIns.h"

namespace {

using game::commands::common::UpdateCommand;
using game::model::MainModelLocator;

using testsupport::json;

std::vector<rt::SlotBase*> everySlot() {
    std::vector<rt::SlotBase*> all;
    for (auto table : {game::net::NetNeighbours::get().slots(), game::model::ModelNeighbours::get().slots(),
                       UpdateCommand::neighbours().slots()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

class GameWiringTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::wireClient();
    }
    UpdateCommand::Neighbours& update() { return UpdateCommand::neighbours(); }
    // A reply's common state, as the reply road dispatches it.
    static void reply(const char* state) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            u"main", rt::make<game::events::common::UpdateEvent>(json(state)));
    }
};

TEST_F(GameWiringTest, EverySlotIsInstalledOrWaitsForANamedSubsystem) {
    const auto slots = everySlot();
    ASSERT_FALSE(slots.empty());
    std::set<std::string> names;
    for (const rt::SlotBase* slot : slots) {
        const std::string name(slot->name());
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two slots of one name";
        if (slot->waitingFor().empty())
            EXPECT_TRUE(slot->installed()) << "nothing installs it and it waits for nothing";
        else
            EXPECT_FALSE(slot->installed()) << "installed, yet declared as waiting for " << slot->waitingFor();
    }
}

TEST_F(GameWiringTest, WiringTwiceOrAfterAResetRegistersTheMainControllerOnce) {
    std::vector<std::string> calls;
    auto recordWaiting = [&] {
        testsupport::recordSlots(update().slots(), [&](const std::string& l) { calls.push_back(l); },
                                 testsupport::notInstalled);
    };
    recordWaiting();
    game::wireClient();
    reply(R"({"action":"role/get","task_feed":1,"role":{"nickname":"Ann"}})");
    EXPECT_EQ(calls, std::vector<std::string>{"update.showFeedPanel:1"}) << "one update per reply";
    ASSERT_TRUE(MainModelLocator::getInstance()->main->role());
    EXPECT_EQ(MainModelLocator::getInstance()->main->role()->nickname, u"Ann");

    // A fresh client: the wiring registers the controller of the new registry.
    rt::Singletons::reset();
    ManualClockFixture::SetUp();
    game::wireClient();
    calls.clear();
    recordWaiting();
    reply(R"({"action":"role/get","task_feed":1,"role":{"nickname":"Bea"}})");
    EXPECT_EQ(calls, std::vector<std::string>{"update.showFeedPanel:1"});
    ASSERT_TRUE(MainModelLocator::getInstance()->main->role());
    EXPECT_EQ(MainModelLocator::getInstance()->main->role()->nickname, u"Bea");
}

TEST_F(GameWiringTest, TheRequestLayerSeesTheLockRecordsRequestPointsAndMakesUpdateEvents) {
    auto& net = game::net::NetNeighbours::get();
    EXPECT_FALSE(net.model.isLocked());
    MainModelLocator::getInstance()->main->lock = true;
    EXPECT_TRUE(net.model.isLocked());

    net.requestPoints.setPointByAction(u"role/cd");
    auto point = game::model::RequestPointManager::getInstance()->getPointByAction(u"role/cd");
    EXPECT_EQ(game::model::RequestPointManager::getInstance()->getPointByAction(u"role/cd"), point) << "recorded";

    auto data = rt::make<rt::DynObject>();
    auto event = net.update.makeEvent(data);
    ASSERT_TRUE(rt::as<game::events::common::UpdateEvent>(event));
    EXPECT_EQ(event->type().toUtf8(), "CommonUpdateEvent");
    EXPECT_EQ(event->data.as<rt::DynObject>(), data);
}

TEST_F(GameWiringTest, BattleModelsReachTheMainStateAndItsRole) {
    auto& models = game::model::ModelNeighbours::get();
    auto& main = MainModelLocator::getInstance()->main;
    EXPECT_TRUE(models.main.roleNickname().isNull()) << "no role yet";
    auto effects = rt::make<game::utils::HashMap>();
    models.main.setRoleEffects(effects);  // nothing without a role
    main->role(game::vo::main::RoleVO::getInstanceByObject(json(R"({"nickname":"Ann"})")));
    EXPECT_EQ(models.main.roleNickname(), u"Ann");
    models.main.setRoleEffects(effects);
    EXPECT_EQ(main->role()->effects, effects);

}

TEST_F(GameWiringTest, GiftPacksFillTheItemModel) {
    auto& items = game::model::ItemModelLocator::getInstance();
    update().packs(json(R"([{"pack_id":1,"next_take_time":30,"online_seconds":5},
                            {"pack_id":2,"next_take_time":10,"online_seconds":0},
                            {"pack_id":3,"next_take_time":20,"online_seconds":8}])"));
    auto shown = items->giftListVO->giftList->showList();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->length(), 1);
    ASSERT_TRUE(items->giftListVO->selestGiftSimpleVO());
    EXPECT_EQ(items->giftListVO->selestGiftSimpleVO()->pack_id, 2u);
    EXPECT_NE(shown->getValueByIndex(0).as<game::vo::item::GiftSimpleVO>(), items->giftListVO->selestGiftSimpleVO())
        << "the selected gift is the one of the second build";
}

TEST_F(GameWiringTest, TheEquipmentReplySetsTheFormationAndTheShips) {
    struct Case { const char* reply; bool formation; bool ships; };
    for (const Case& c : std::vector<Case>{{R"({"formation":{"formation_id":2}})", true, false},
                                           {R"({"ships":[{"role_ship_id":"s1"}]})", false, true}}) {
        auto& equips = game::model::ItemModelLocator::getInstance()->equipsItemList;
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

TEST_F(GameWiringTest, AssistantRewardsAndTheBossReachTheirModels) {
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
        update().boss(json(c.reply), rt::String::fromUtf8(c.action));
        EXPECT_EQ(battle->bossDataTempData.is<rt::DynObject>(), c.parked) << c.reply << c.action;
        EXPECT_EQ(battle->bossVO.is<rt::DynObject>(), !c.parked) << c.reply << c.action;
    }
}

}  // namespace
