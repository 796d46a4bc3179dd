#include "game/commands/common/UpdateCommand.h"

#include <cmath>
#include <functional>

#include "game/commands/common/ReplyStep.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/fleet/enhance/EnhanceState.h"
#include "game/module/fleet/formation/FormationState.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/shipyard/NewShipNotify.h"
#include "game/module/task/ShareFeed.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ChatControl.h"
#include "game/net/ResultManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/NotifyManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/PageData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/task/TaskFeedVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/Value.h"

namespace game::commands::common {

using game::common::ServiceList;

namespace {

// A boss's life as the server wrote it (replyNumber): anything else (none, null, a blank text,
// a truth value, a list, NaN) is no life, NaN.
double lifeOf(const rt::Value& life) { return replyNumber(life); }

// Every open window closed through the UI manager; nothing while there is none.
void closeAllWindow() {
    if (auto& ui = game::common::Common::ui()) ui->closeAllWindow();
}

struct State : rt::Object {
    RT_CLASS(State, rt::Object)
    bool isShowTaskComplete = false;
    rt::Ref<rt::Dictionary> showDict;
    // The last applied lists; nothing applied yet counts as two empty lists.
    rt::Ref<rt::Array> shows = rt::make<rt::Array>(), activations = rt::make<rt::Array>();
};
RT_DEFINE_CLASS(State, "game.commands.common.UpdateCommandState") {}

State& state() {
    return *rt::Singletons::instance<State>([] { return rt::make<State>(); });
}

bool is(const rt::String& action, const ServiceList::Record& r) { return action == rt::String(r.action); }

bool sameList(const rt::Ref<rt::Array>& a, const rt::Ref<rt::Array>& b) {
    if (!a || !b || a->length() != b->length()) return false;
    for (std::size_t i = 0; i < a->length(); ++i)
        if (!rt::looseEquals(a->get(i), b->get(i))) return false;
    return true;
}

rt::Ref<rt::Array> copyOf(const rt::Ref<rt::Array>& a) {
    auto c = rt::make<rt::Array>();
    if (a) c->items() = a->items();
    return c;
}

rt::Value numbers(std::initializer_list<unsigned> flags) {
    auto a = rt::make<rt::Array>();
    for (unsigned f : flags) a->push(rt::Value(double(f)));
    return rt::Value(a);
}
rt::Value names(std::initializer_list<const char16_t*> list) {
    auto a = rt::make<rt::Array>();
    for (const char16_t* n : list) a->push(rt::Value(n));
    return rt::Value(a);
}
// One server notice of a reply: a HUD notice button when it has a text (no reaction of its
// own), and the equipment hint.
void notifyButton(const rt::String& entry) {
    auto system = utils::SystemManager::getInstance();
    const rt::String tip = system->initNotify(entry);
    if (!tip.isNull()) {
        const auto& ui = game::common::Common::ui();
        if (auto gameUI = ui ? ui->iGameUI() : nullptr) {
            if (auto notify = gameUI->notify()) notify->displayButton(utils::SystemManager::initNotifyCategory(entry), tip, 0, entry);
        }
    }
    if (entry.contains(utils::NotifyManager::NOTIFY_EQUIP_INTEGRATABLE)) system->setEquipIntegraTable(entry);
}
}  // namespace

RT_DEFINE_CLASS(UpdateCommand, "game.commands.common.UpdateCommand") {
    c.implements<mvc::commands::ICommand>().constructible();
}

bool& UpdateCommand::isShowTaskComplete() { return state().isShowTaskComplete; }
const rt::Ref<rt::Dictionary>& UpdateCommand::showDict() { return state().showDict; }

UpdateCommand::UpdateCommand() : mainVO(model::MainModelLocator::getInstance()->main) {}

void UpdateCommand::showTaskComplete() {
    if (!state().isShowTaskComplete) return;
    net::ResultManager::getInstance()->taskComplete();
    state().isShowTaskComplete = false;
}

void UpdateCommand::applyTasks(const rt::Ref<rt::Array>& ids, const rt::String& action) {
    State& s = state();
    if (!s.showDict) s.showDict = rt::make<rt::Dictionary>();
    if (is(action, ServiceList::LOGIN_GET_LOGIN_INFO)) {
        for (const rt::Value& id : ids->items()) s.showDict->set(id, rt::Value(true));
    } else if (ids->length() > 0) {
        rt::Value first = ids->get(0);
        if (!rt::toBoolean(s.showDict->get(first))) {
            auto task = vo::main::StaticTables::row(u"tasksStaticData", first).as<vo::task::TaskBasicVO>();
            if (task && (task->category == vo::task::TaskSimpleVO::TASK_CATEGORY_DAILY ||
                         task->category == vo::task::TaskSimpleVO::TASK_CATEGORY_MAIN))
                s.isShowTaskComplete = true;
        }
        s.showDict->set(first, rt::Value(true));
        if (!is(action, ServiceList::STORY_ATTACK) && !is(action, ServiceList::NAVIGATE_SAIL) &&
            !is(action, ServiceList::DISCOVER_SAIL))
            showTaskComplete();
    }
    const bool story = is(action, ServiceList::STORY_ATTACK);
    for (const rt::Value& id : ids->items()) {
        if (!story && !is(action, ServiceList::GET_MAIN_TASK_LIST)) {
            auto system = utils::SystemManager::getInstance();
            system->taskCompleteNotify(rt::toInt32(id));
            if (!is(action, ServiceList::GET_DAILY_TASK) && !is(action, ServiceList::LOGIN_GET_LOGIN_INFO))
                system->refreshPrpfesstionTab(rt::toInt32(id));
        }
        // The discovery task done: its funnel tracking starts.
        if (rt::toUint32(id) == utils::GoogleGuideManager::DISCOVER_TASK_ID)
            utils::GoogleGuideManager::getInstance()->setDiscoverTask(true);
        if (rt::toInt32(id) == mainVO->taskID()) {
            if (story) {
                // The story attack's own result comes first: the guide waits for it.
                module::guide::GuideManager::getInstance()->canShowGuide = false;
                if (const auto& ui = game::common::Common::ui()) ui->hideGuide();
            }
            mainVO->taskID(-1);
            break;
        }
    }
}

void UpdateCommand::execute(mvc::control::MvcEvent& event) {
    auto data = event.data.as<rt::DynObject>();
    if (!data) return;
    auto& locator = model::MainModelLocator::getInstance();
    const rt::String action = rt::toString(data->get(u"action"));
    auto has = [&](const char16_t* key) { return data->hasOwn(key); };
    auto get = [&](const char16_t* key) { return data->get(key); };
    // Each step is contained (ReplyStep.h): the later steps and the command's own result still run.
    auto step = [](const char16_t* name, bool when, const std::function<void()>& apply) {
        replyStep(u"UpdateCommand", name, when, apply);
    };
    // Rarity and level compare as numbers, so that level 10 sorts above level 9.
    const unsigned descNumeric = rt::Array::DESCENDING | rt::Array::NUMERIC;

    step(u"discover_sail", is(action, ServiceList::DISCOVER_SAIL), [&] {
        game::common::Common::IS_SHOW_SAIL_MOVIE() = true;
        auto harbors = get(u"harbors").as<rt::Array>();
        if (has(u"harbors") && harbors && harbors->length() > 0) game::common::Common::IS_SHOW_NEW_HARBOR_PANEL() = true;
    });
    step(u"guide", has(u"guide"), [&] {
        auto guide = get(u"guide").as<rt::DynObject>();
        mainVO->taskID(guide ? guide->getInt(u"task_id") : 0);
        // The guide starts from the scene: every window closes.
        if (module::guide::GuideManager::getInstance()->isHasGuide(static_cast<std::uint32_t>(mainVO->taskID())))
            closeAllWindow();
    });
    step(u"task_feed", has(u"task_feed"), [&] {
        if (auto feed = game::vo::task::TaskFeedVO::getInstanceByObject(get(u"task_feed")))
            game::module::task::showShareFeed(rt::Value(feed));
    });
    step(u"task_completes", has(u"task_completes"), [&] {
        auto ids = get(u"task_completes").as<rt::Array>();
        applyTasks(ids ? ids : rt::make<rt::Array>(), action);
    });
    step(u"has_complete_task", has(u"has_complete_task"), [&] {
        if (rt::toNumber(get(u"has_complete_task")) == 1) mainVO->taskID(-1);
    });
    step(u"cd", has(u"cd"), [&] {
        vo::main::CoolDownVO::upDataInstanceByObject(get(u"cd"), locator->coolDown);
        // The restored-token button leaves the HUD's notice column (nothing while there is no HUD).
        const auto& ui = game::common::Common::ui();
        const auto hud = ui ? ui->iGameUI() : nullptr;
        if (const auto notify = hud ? hud->notify() : nullptr) notify->removeCDCategory();
    });
    step(u"harbor", has(u"harbor"), [&] {
        auto harbor = vo::harbor::HarborSimpleVO::getInstanceByObject(get(u"harbor"));
        mainVO->harbor(harbor);
        if (is(action, ServiceList::NAVIGATE_SAIL)) {
            // The voyage has arrived: the sea chart's boss target is spent, the kept harbour list is the arrival's.
            const auto& ui = game::common::Common::ui();
            if (const auto chart = ui ? ui->iNavigate() : nullptr) chart->initBossSailHarbor(0);
            if (has(u"harbors")) commands::discover::DiscoverGetHarborsCommand::setNewDataTime(get(u"harbors"));
        }
        utils::Log::print(u"UpdateCommand", harbor->temp_harbor_id, harbor->harbor_id);
    });
    // The divination board applies a drawn card's role itself, and the title change applies its
    // role only when the title was set (a refused change keeps the role).
    step(u"role",
         has(u"role") && !is(action, ServiceList::SPIRIT_TAKE_CARD) && !is(action, ServiceList::SET_ACHIEVEMENT_TITLE),
         [&] { mainVO->role(vo::main::RoleVO::getInstanceByObject(get(u"role"))); });
    step(u"packs", has(u"packs"), [&] {
        auto& items = model::ItemModelLocator::getInstance();
        const rt::Value packs = get(u"packs");
        items->giftListVO->giftList->showList(items->getGiftList(packs));
        items->initOnlineGiftListHandler(packs);
        items->getGiftList(packs);  // the selected gift of this second build is the one that stays
    });
    step(u"ship", has(u"ship") && is(action, ServiceList::SHIP_BUY), [&] {
        module::fleet::enhance::sparkNextShownShip();
        auto ship = vo::shipyard::ShipSimpleVO::getInstanceByObject(get(u"ship"));
        mainVO->selectShip(ship);
        closeAllWindow();
        module::shipyard::showNewShipNotify(ship);
    });
    step(u"ship_briefs", has(u"ship_briefs"), [&] {
        auto ships = mainVO->getShipsHashMap(get(u"ship_briefs"));
        if (ships) mainVO->keepSpiritStates(*ships, get(u"ship_briefs"));
        if (!is(action, ServiceList::SHIPYARD_INHERIT_PREVIEW) && !is(action, ServiceList::SET_FORMATION) &&
            !is(action, ServiceList::GET_FORMATION)) {
            vo::shipyard::ShipSimpleVO::sortList(*ships);
            mainVO->ships(ships);
        }
        // The formation tab's working copy and its start (copies share the records).
        if (ships && is(action, ServiceList::GET_FORMATION)) {
            module::fleet::formation::formationFetched(ships);
        } else if (ships && is(action, ServiceList::SET_FORMATION)) {
            module::fleet::formation::formationSaved(ships);
        }
        // The HUD's gift button follows the ships while the role panel is shown.
        {
            const auto& ui = game::common::Common::ui();
            const auto hud = ui ? ui->iGameUI() : nullptr;
            if (hud && hud->getRoleInfo()) hud->showGiftBtn();
        }
        // The enhancement screen asks for the state of its ship: the selected one while the
        // list holds it, else the first (on the fleet channel: nothing before the window exists).
        if (ships && ships->length() > 0 && is(action, ServiceList::GET_ENHANCE)) {
            const auto list = mainVO->ships();
            auto ship = mainVO->selectShip();
            if (!ship || !list || list->getValueByKey(rt::Value(ship->role_ship_id)).isNull())
                ship = list && list->length() > 0 ? list->getValueByIndex(0).as<vo::shipyard::ShipSimpleVO>() : nullptr;
            if (ship)
                mvc::control::MvcEventDispatcher::dispatchEvent(
                    game::common::Constants::MN_FLEET, rt::make<events::fleet::enhance::GetEnhanceInfoEvent>(ship->role_ship_id));
        }
    });
    step(u"formation", (has(u"formation") || has(u"ships")) && is(action, ServiceList::GET_EQUIP),
         [&] {
             auto& equips = model::ItemModelLocator::getInstance()->equipsItemList;
             if (has(u"formation") && get(u"formation").as<rt::DynObject>())
                 equips->formation(vo::fleet::FormationSimpleVO::getInstanceByObject(get(u"formation")));
             if (has(u"ships")) equips->ships(mainVO->getShipSimpledHashMap(get(u"ships")));
         });
    step(u"equipments", has(u"equipments"), [&] {
        auto equipments = mainVO->getEquipmentsHashMap(get(u"equipments"));
        equipments->sortOn(names({u"role_ship_id_sort", u"rare", u"item_id", u"level"}),
                           numbers({rt::Array::DESCENDING, descNumeric, rt::Array::DESCENDING, descNumeric}));
        mainVO->equipments(equipments);
    });
    // A play-time state that is not an object is no state: the one held stays (an empty one
    // would close an open anti-addiction form).
    step(u"addicted", has(u"addicted"), [&] {
        const rt::Value addicted = get(u"addicted");
        if (!addicted.as<rt::DynObject>()) {
            utils::Log::print(u"UpdateCommand", u"addicted is not an object; skipped");
            return;
        }
        mainVO->fcm(vo::main::FCMVO::getInstanceByObject(addicted));
    });
    // The boss: a claimed stage gift is announced first, the HUD's stage controls and gift are
    // redrawn, then the boss is stored; a boss still alive after an attack waits in the boss
    // model until that attack's playback has ended. A boss that is not an object is none; an
    // attack's boss without a life (`lifeOf`) is neither alive nor killed: it is not stored.
    step(u"boss", has(u"boss"), [&] {
        const rt::Value boss = get(u"boss");
        if (!boss.as<rt::DynObject>()) {
            utils::Log::print(u"UpdateCommand", u"boss is not an object; skipped");
            return;
        }
        const auto& ui = game::common::Common::ui();
        const auto hud = ui ? ui->iGameUI() : nullptr;
        const auto bossInfo = hud ? hud->bossInfo() : nullptr;
        if (is(action, ServiceList::HARBOR_BOSS_STAGE_REWARD) && bossInfo) bossInfo->showStageReward();
        if (bossInfo) {
            if (auto arena = hud->bossBattleArena()) arena->showStageReward(vo::boss::BossVO::getInstanceByObject(boss));
            bossInfo->showBossStageBtn(vo::boss::BossVO::getInstanceByObject(boss));
        }
        auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
        auto next = vo::boss::BossVO::getInstanceByObject(boss);
        if (!is(action, ServiceList::HARBOR_ATTACK_BOSS)) battle->bossVO(next);
        else if (const double life = lifeOf(vo::VOUtil::member(boss, u"life")); !std::isfinite(life))
            utils::Log::print(u"UpdateCommand", u"the attack's boss has no life; skipped");
        else if (life > 0) battle->bossDataTempData = rt::Value(data);
        else battle->bossVO(next);
    });
    // A bulletin block that is no object with a list of bulletins is none: the block held stays
    // (an empty one would end the strip's cycle). An empty list is a block without bulletins.
    step(u"bulletin", has(u"bulletin"), [&] {
        const rt::Value bulletin = get(u"bulletin");
        if (!bulletin.as<rt::DynObject>() || !vo::VOUtil::member(bulletin, u"bulletins").as<rt::Array>()) {
            utils::Log::print(u"UpdateCommand", u"bulletin is not a block of bulletins; skipped");
            return;
        }
        locator->chatNewVO->bulletin(vo::main::BulletinSimpleVO::getInstanceByObject(bulletin));
    });
    step(u"notifies", has(u"notifies"), [&] {
        utils::Log::print(u"UpdateCommand", u"notifies, chat connected:", net::ChatControl::getInstance()->connected());
        if (auto list = get(u"notifies").as<rt::Array>())
            for (const rt::Value& entry : list->items()) notifyButton(rt::toString(entry));
    });
    step(u"role_harbors", has(u"role_harbors"), [&] { mainVO->role_harbors(get(u"role_harbors").as<rt::Array>()); });
    step(u"uncharted", has(u"uncharted"), [&] {
        mainVO->isRewardTreasure = false;
        mainVO->uncharted = vo::uncharted::UnchartedSimpleVO::getInstanceByObject(get(u"uncharted"));
        mainVO->stampRoleUncharted();
        if (auto u = get(u"uncharted").as<rt::DynObject>()) {
            if (u->hasOwn(u"rewards")) mainVO->unchartedTotalReward(u->get(u"rewards"));
            if (u->hasOwn(u"bonus_max")) mainVO->unchartedBonus(vo::common::ResultVO::getInstanceByObject(u->get(u"bonus_max")));
            if (u->hasOwn(u"bonus_min")) mainVO->unchartedBonusMin = vo::common::ResultVO::getInstanceByObject(u->get(u"bonus_min"));
        }
    });
    // The assistant's rewards, then the trade routes, then the activity points.
    step(u"online_rewards", has(u"online_rewards") || has(u"invite_rewards"), [&] {
        auto& assistent = model::AssistentModelLocator::getInstance();
        if (has(u"online_rewards"))
            assistent->assistentVO->onlineRewards(assistent->getAssistentOnlineListHashMap(get(u"online_rewards")));
        if (has(u"invite_rewards"))
            assistent->assistentVO->inviteRewards(assistent->getAssistentInviteListHashMap(get(u"invite_rewards")));
    });
    step(u"auto_trades", has(u"auto_trades"), [&] {
        // The kept harbour list's trade routes, and the main model's.
        commands::discover::DiscoverGetHarborsCommand::setHarborsTradesInfoCache(get(u"auto_trades"));
    });
    step(u"role_activity", has(u"role_activity"), [&] {
        model::AssistentModelLocator::getInstance()->assistentVO->roleActivityVO(
            vo::assistent::AssistentRoleActivityVO::getInstanceByObject(get(u"role_activity")));
    });
    step(u"games",
         has(u"games") && !is(action, ServiceList::GUILD_GAMES) && !is(action, ServiceList::WAR_GET_DATA) &&
             !is(action, ServiceList::WAR_PARTICIPATE_DATA),
         [&] {
             mainVO->worldGameHashMap(locator->getWorldGamesHashMap(get(u"games")));
             checkWorldGames(action);
         });
    rt::Ref<UpdateCommand> self = this->self<UpdateCommand>();
    rt::EventLoop::current().setTimeout([self, data] { self->delayFunction(data); }, 10);
}

void UpdateCommand::checkWorldGames(const rt::String& action) {
    using W = utils::WorldGameActivityManager;
    const auto& games = W::getInstance();
    if (is(action, ServiceList::EXCHANGE_AUTO_PURCHASE) || is(action, ServiceList::EXCHANGE_POPULARS))
        mainVO->currentWorldGameSimpleVO(games->getWorldGameVOByCategory(W::GAME_CATEGORY_POPULARL));
    const bool login = is(action, ServiceList::LOGIN_GET_LOGIN_INFO);
    struct Row {
        const char16_t* category;
        void (*announce)(const rt::String& category);
    };
    static const Row rows[] = {
        {W::GAME_CATEGORY_BOSS, [](const rt::String&) { utils::SystemManager::getInstance()->bossAppearNotify(); }},
        {W::GAME_CATEGORY_POPULARL, [](const rt::String&) { W::getInstance()->notifyWorldGame(); }},
        {W::GAME_CATEGORY_GOLDEN_BOAT, [](const rt::String&) { W::getInstance()->notifyGoldenBoatGame(); }},
        {W::GAME_CATEGORY_CORPS_BID, [](const rt::String& c) { W::getInstance()->notifyGuildBattleGame(c); }},
        {W::GAME_CATEGORY_CORPS, [](const rt::String& c) { W::getInstance()->notifyGuildBattleGame(c); }},
        {W::GAME_CATEGORY_STORY, [](const rt::String&) { W::getInstance()->notifyStoryActivity(); }},
    };
    for (const auto& row : rows) {
        if (games->checkWorldGameStart(row.category) && login) row.announce(row.category);
    }
    games->initWorldGameHandler(false);
}

void UpdateCommand::delayFunction(const rt::Ref<rt::DynObject>& data) {
    auto ui = data->get(u"uiconfig").as<rt::DynObject>();
    if (!data->hasOwn(u"uiconfig") || !ui || !(ui->hasOwn(u"shows") || ui->hasOwn(u"activations"))) return;
    State& s = state();
    auto& features = model::FeatureModelLocator::getInstance();
    // A list that is missing keeps the one applied before; unchanged contents change nothing.
    auto shows = ui->hasOwn(u"shows") ? copyOf(ui->get(u"shows").as<rt::Array>()) : copyOf(s.shows);
    auto activations = ui->hasOwn(u"activations") ? copyOf(ui->get(u"activations").as<rt::Array>()) : copyOf(s.activations);
    if (sameList(shows, s.shows) && sameList(activations, s.activations)) return;
    s.shows = shows;
    s.activations = activations;
    features->shows = copyOf(shows);
    features->activations = copyOf(activations);
    replyStep(u"UpdateCommand", u"uiconfig", true, [] { module::feature::FeatureManager::getInstance()->updateStateDict(); });
    // The bottom bar's home-region buttons after the feature switches changed.
    module::gameUI::showHomeRegionButtons(!model::MainModelLocator::getInstance()->isNewSea());
}

}  // namespace game::commands::common
