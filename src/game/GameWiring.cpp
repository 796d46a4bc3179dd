#include "game/GameWiring.h"

#include "game/commands/common/UpdateCommand.h"
#include "game/common/ServiceList.h"
#include "game/controls/InformationController.h"
#include "game/controls/MainController.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelNeighbours.h"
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
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace game {

namespace {

using model::MainModelLocator;
using vo::VOUtil;

const rt::Ref<vo::main::MainVO>& mainState() { return MainModelLocator::getInstance()->main; }

bool has(const rt::Value& reply, const char16_t* key) {
    auto o = reply.as<rt::DynObject>();
    return o && o->hasOwn(key);
}

// ---- the common update's model steps ----

void applyPacks(const rt::Value& packs) {
    auto& items = model::ItemModelLocator::getInstance();
    items->giftListVO->giftList->showList(items->getGiftList(packs));
    items->initOnlineGiftListHandler(packs);
    items->getGiftList(packs);  // the selected gift of this second build is the one that stays
}

void applyEquipReply(const rt::Value& reply) {
    auto& equips = model::ItemModelLocator::getInstance()->equipsItemList;
    if (has(reply, u"formation"))
        equips->formation = vo::fleet::FormationSimpleVO::getInstanceByObject(VOUtil::member(reply, u"formation"));
    if (has(reply, u"ships")) equips->ships = mainState()->getShipSimpledHashMap(VOUtil::member(reply, u"ships"));
}

void applyAssistant(const rt::Value& reply) {
    auto& assistent = model::AssistentModelLocator::getInstance();
    auto& state = assistent->assistentVO;
    if (has(reply, u"online_rewards"))
        state->onlineRewards = assistent->getAssistentOnlineListHashMap(VOUtil::member(reply, u"online_rewards"));
    if (has(reply, u"invite_rewards"))
        state->inviteRewards = assistent->getAssistentInviteListHashMap(VOUtil::member(reply, u"invite_rewards"));
    if (has(reply, u"role_activity")) state->roleActivityVO = VOUtil::member(reply, u"role_activity");
}

// A boss still alive after an attack waits in the boss model until the battle is left (the
// HUD's boss panel is the HUD's).
void applyBoss(const rt::Value& reply, const rt::String& action) {
    auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    rt::Value boss = VOUtil::member(reply, u"boss");
    if (action == rt::String(common::ServiceList::HARBOR_ATTACK_BOSS.action) &&
        rt::toNumber(VOUtil::member(boss, u"life")) > 0)
        battle->bossDataTempData = reply;
    else
        battle->bossVO = boss;
}

// ---- the slots ----

void wireRequests() {
    auto& net = net::NetNeighbours::get();
    net.model.isLocked.install([] {
        const auto& state = mainState();
        return state && state->lock;
    });
    net.requestPoints.setPointByAction.install(
        [](const rt::String& action) { model::RequestPointManager::getInstance()->setPointByAction(action); });
    net.update.makeEvent.install([](const rt::Ref<rt::DynObject>& data) -> rt::Ref<mvc::control::MvcEvent> {
        return rt::make<events::common::UpdateEvent>(rt::Value(data));
    });
}

void wireCommonUpdate() {
    auto& update = commands::common::UpdateCommand::neighbours();
    update.packs.install(applyPacks);
    update.equipReply.install([](const rt::Value& reply, const rt::String&) { applyEquipReply(reply); });
    update.assistant.install(applyAssistant);
    update.boss.install(applyBoss);
}

void wireBattleModels() {
    auto& models = model::ModelNeighbours::get();
    models.main.roleNickname.install([] {
        const auto& state = mainState();
        if (!state || !state->role()) return rt::String();
        return state->role()->nickname;
    });
    models.main.setGuildBattleNearbyHashMap.install([](const rt::Value& roles) {
        if (const auto& state = mainState()) state->setGuildBattleNearbyHashMap(roles);
    });
    models.main.setRoleEffects.install([](const rt::Ref<utils::HashMap>& effects) {
        const auto& state = mainState();
        if (state && state->role()) state->role()->effects = effects;
    });
}

// ---- the front controllers ----

// The controllers of this registry lifetime; made on the first wiring after each reset.
struct Controllers {
    rt::Ref<controls::MainController> main;
    rt::Ref<controls::InformationController> information;
};

void registerControllers() {
    if (rt::Singletons::exists<Controllers>()) return;
    rt::Singletons::instance<Controllers>([] {
        auto c = rt::make<Controllers>();
        c->main = mvc::control::FrontController::install<controls::MainController>();
        c->information = mvc::control::FrontController::install<controls::InformationController>();
        return c;
    });
}

}  // namespace

void wireClient() {
    wireRequests();
    wireCommonUpdate();
    wireBattleModels();
    registerControllers();
}

}  // namespace game
