/*
 * Connects the request layer and the common state update to the game model by filling their hooks
 * with functions that write into the models. Each helper picks the keys it knows out of a reply
 * and stores them, raw or built into value objects, in the item, assistant or boss model. In the
 * equipment and assistant helpers a key the reply lacks leaves the stored value as it was, so
 * partial replies are fine.
 */
#include "game/model/ModelSetup.h"

#include "game/commands/common/UpdateCommand.h"
#include "game/common/ServiceList.h"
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
#include "game/vo/VOUtil.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::model {

namespace {
using vo::VOUtil;

// Tests for the key itself, not its value, so a key sent with null still counts and overwrites
// what the model holds. A reply that is not an object has no keys.
bool has(const rt::Value& reply, const char16_t* key) {
    auto o = reply.as<rt::DynObject>();
    return o && o->hasOwn(key);
}

// Every step works on the same packs array, which the calls sort in place. The last call's map is
// dropped because only its effect on the selected gift is wanted.
void applyPacks(const rt::Value& packs) {
    const auto& items = ItemModelLocator::getInstance();
    items->giftListVO->giftList->showList(items->getGiftList(packs));
    items->initOnlineGiftListHandler(packs);
    items->getGiftList(packs);  // the selected gift of this second build is the one that stays
}

void applyEquipReply(const rt::Value& reply) {
    auto& equips = ItemModelLocator::getInstance()->equipsItemList;
    if (has(reply, u"formation"))
        equips->formation = vo::fleet::FormationSimpleVO::getInstanceByObject(VOUtil::member(reply, u"formation"));
    if (has(reply, u"ships"))
        equips->ships = MainModelLocator::getInstance()->main->getShipSimpledHashMap(VOUtil::member(reply, u"ships"));
}

// The two reward lists are built into maps, while role_activity is kept as the raw reply value.
void applyAssistant(const rt::Value& reply) {
    const auto& assistent = AssistentModelLocator::getInstance();
    auto& state = assistent->assistentVO;
    if (has(reply, u"online_rewards"))
        state->onlineRewards = assistent->getAssistentOnlineListHashMap(VOUtil::member(reply, u"online_rewards"));
    if (has(reply, u"invite_rewards"))
        state->inviteRewards = assistent->getAssistentInviteListHashMap(VOUtil::member(reply, u"invite_rewards"));
    if (has(reply, u"role_activity")) state->roleActivityVO = VOUtil::member(reply, u"role_activity");
}

// A boss still alive after an attack waits in the boss model until the battle is left.
void applyBoss(const rt::Value& reply, const rt::String& action) {
    // For example, a harbour attack that leaves the boss with life 250 stores the whole reply, not
    // just its boss part, and bossVO keeps its old value. With life 0, or for another action,
    // bossVO is replaced at once.
    auto& battle = BossModelLocator::getInstance()->bossBattleVO;
    rt::Value boss = VOUtil::member(reply, u"boss");
    if (action == rt::String(common::ServiceList::HARBOR_ATTACK_BOSS.action) &&
        rt::toNumber(VOUtil::member(boss, u"life")) > 0)
        battle->bossDataTempData = reply;
    else
        battle->bossVO = boss;
}
}  // namespace

void installModelNeighbours() {
    // The functions installed below capture nothing and look their model up when called, so they
    // hold no reference that could outlive a model.
    auto& net = net::NetNeighbours::get();
    net.requestPoints.setPointByAction = [](const rt::String& action) {
        RequestPointManager::getInstance()->setPointByAction(action);
    };
    net.update.makeEvent = [](const rt::Ref<rt::DynObject>& data) -> rt::Ref<mvc::control::MvcEvent> {
        return rt::make<events::common::UpdateEvent>(rt::Value(data));
    };
    auto& update = commands::common::UpdateCommand::neighbours();
    update.packs = applyPacks;
    // The hook also passes a second argument, which the equipment step has no use for.
    update.equipReply = [](const rt::Value& reply, const rt::String&) { applyEquipReply(reply); };
    update.assistant = applyAssistant;
    update.boss = applyBoss;

    // The replies the boss and story models park during a battle.
    auto& models = ModelNeighbours::get();
    models.boss.responseTempData = [] { return BossModelLocator::getInstance()->bossBattleVO->responseTempData; };
    models.boss.bossDataTempData = [] { return BossModelLocator::getInstance()->bossBattleVO->bossDataTempData; };
    models.boss.setBossRankList = [](const rt::Value& ranks) {
        const auto& boss = BossModelLocator::getInstance();
        boss->bossBattleVO->bossRankHashMap = boss->getBossRankList(ranks);
    };
    models.story.responesData = [] { return StoryModelLocator::getInstance()->responesData; };
    models.story.setResponesData = [](const rt::Value& v) { StoryModelLocator::getInstance()->responesData = v; };
}

}  // namespace game::model
