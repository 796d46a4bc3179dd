#include "game/commands/common/UpdateCommand.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/common/ReplyStep.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/commands/discover/DiscoverSailCommand.h"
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
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/main/WorldGameVO.h"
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

// A task id as the model holds it (MainVO.taskID, signed; -1 is no task).
const ReplyShape TASK_ID = ReplyShape::count(std::numeric_limits<std::int32_t>::max());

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
// The server notices of a reply, in order: a HUD notice button for each that has a text (no
// reaction of its own; the column takes them together), and the equipment hint.
void notifyButtons(const rt::Array& entries) {
    using Notice = module::gameUI::chatnew::notify::ISystemNotify::Notice;
    auto system = utils::SystemManager::getInstance();
    std::vector<Notice> notices;
    for (const rt::Value& value : entries.items()) {
        const rt::String entry = rt::toString(value);
        const rt::String tip = system->initNotify(entry);
        if (!tip.isNull()) notices.push_back({utils::SystemManager::initNotifyCategory(entry), tip, 0, entry});
        if (entry.contains(utils::NotifyManager::NOTIFY_EQUIP_INTEGRATABLE)) system->setEquipIntegraTable(entry);
    }
    if (notices.empty()) return;
    const auto& ui = game::common::Common::ui();
    if (auto gameUI = ui ? ui->iGameUI() : nullptr) {
        if (auto notify = gameUI->notify()) notify->displayButtons(notices);
    }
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
    const bool notices = !story && !is(action, ServiceList::GET_MAIN_TASK_LIST);
    const bool refresh = notices && !is(action, ServiceList::GET_DAILY_TASK) && !is(action, ServiceList::LOGIN_GET_LOGIN_INFO);
    // The ids visited get their notices together after the loop (the chat and the notice column
    // then draw once for the whole list); nothing in the loop reads them.
    std::vector<std::int32_t> visited;
    if (notices) visited.reserve(ids->length());
    for (const rt::Value& id : ids->items()) {
        if (notices) visited.push_back(rt::toInt32(id));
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
    if (!notices) return;
    auto system = utils::SystemManager::getInstance();
    system->taskCompleteNotify(visited);
    if (refresh)
        for (const std::int32_t id : visited) system->refreshPrpfesstionTab(id);
}

void UpdateCommand::execute(mvc::control::MvcEvent& event) {
    auto data = event.data.as<rt::DynObject>();
    if (!data) return;
    auto& locator = model::MainModelLocator::getInstance();
    const rt::String action = rt::toString(data->get(u"action"));
    auto has = [&](const char16_t* key) { return data->hasOwn(key); };
    // Each step is contained (ReplyStep.h): the later steps and the command's own result still run.
    auto step = [](const char16_t* name, bool when, const std::function<void()>& apply) {
        replyStep(u"UpdateCommand", name, when, apply);
    };
    // Each key is read as its shape: one of another shape (a row of another shape in a list
    // included) is logged and not applied, so the model keeps what it held for it.
    const ReplyOf reply{action, data};
    auto read = [&](const char16_t* key, const ReplyShape& shape, bool when, const std::function<void(const rt::Value&)>& apply) {
        replyStep(u"UpdateCommand", reply, key, shape, when && has(key), apply);
    };
    // Rarity and level compare as numbers, so that level 10 sorts above level 9.
    const unsigned descNumeric = rt::Array::DESCENDING | rt::Array::NUMERIC;

    step(u"discover_sail", is(action, ServiceList::DISCOVER_SAIL), [&] { game::common::Common::IS_SHOW_SAIL_MOVIE() = true; });
    // The voyage's found harbours (DiscoverSailCommand reads them as this shape too): a list with
    // a row that names no harbour raises no new-harbour panel.
    read(u"harbors", commands::discover::DiscoverSailCommand::FOUND_HARBORS, is(action, ServiceList::DISCOVER_SAIL),
         [&](const rt::Value& found) {
             if (found.as<rt::Array>()->length() > 0) game::common::Common::IS_SHOW_NEW_HARBOR_PANEL() = true;
         });
    read(u"guide", ReplyShape::Object, true, [&](const rt::Value& value) {
        const auto guide = value.as<rt::DynObject>();
        // A guide without its task is the task 0; a task that is no task id keeps the task held.
        replyStep(u"UpdateCommand", ReplyOf{action + u" guide", guide}, u"task_id", TASK_ID, true, [&](const rt::Value& task) {
            mainVO->taskID(rt::toInt32(task));
            // The guide starts from the scene: every window closes.
            if (module::guide::GuideManager::getInstance()->isHasGuide(static_cast<std::uint32_t>(mainVO->taskID())))
                closeAllWindow();
        });
    });
    read(u"task_feed", ReplyShape::Object, true, [&](const rt::Value& value) {
        if (auto feed = game::vo::task::TaskFeedVO::getInstanceByObject(value))
            game::module::task::showShareFeed(rt::Value(feed));
    });
    read(u"task_completes", TASK_IDS, true, [&](const rt::Value& ids) { applyTasks(ids.as<rt::Array>(), action); });
    // Equal to 1, or true: the guide's task is done.
    read(u"has_complete_task", ReplyShape::Flag, true, [&](const rt::Value& done) {
        if (rt::toNumber(done) == 1) mainVO->taskID(-1);
    });
    read(u"cd", ReplyShape::Object, true, [&](const rt::Value& value) {
        vo::main::CoolDownVO::upDataInstanceByObject(value, locator->coolDown, u"UpdateCommand", action + u" cd");
        // The restored-token button leaves the HUD's notice column (nothing while there is no HUD).
        const auto& ui = game::common::Common::ui();
        const auto hud = ui ? ui->iGameUI() : nullptr;
        if (const auto notify = hud ? hud->notify() : nullptr) notify->removeCDCategory();
    });
    read(u"harbor", ReplyShape::of(HARBOUR), true, [&](const rt::Value& value) {
        auto harbor = vo::harbor::HarborSimpleVO::getInstanceByObject(value);
        mainVO->harbor(harbor);
        if (is(action, ServiceList::NAVIGATE_SAIL)) {
            // The voyage has arrived: the sea chart's boss target is spent, the kept harbour list is the arrival's.
            const auto& ui = game::common::Common::ui();
            if (const auto chart = ui ? ui->iNavigate() : nullptr) chart->initBossSailHarbor(0);
            read(u"harbors", ReplyShape::rowsOf(CHART_HARBOUR), true,
                 [&](const rt::Value& harbors) { commands::discover::DiscoverGetHarborsCommand::setNewDataTime(harbors); });
        }
        utils::Log::print(u"UpdateCommand", harbor->temp_harbor_id, harbor->harbor_id);
    });
    // The divination board applies a drawn card's role itself, and the title change applies its
    // role only when the title was set (a refused change keeps the role).
    read(u"role", ReplyShape::of(ROLE), !is(action, ServiceList::SPIRIT_TAKE_CARD) && !is(action, ServiceList::SET_ACHIEVEMENT_TITLE),
         [&](const rt::Value& role) { mainVO->role(vo::main::RoleVO::getInstanceByObject(role)); });
    read(u"packs", ReplyShape::rowsOf(GIFT_PACK), true, [&](const rt::Value& packs) {
        auto& items = model::ItemModelLocator::getInstance();
        items->giftListVO->giftList->showList(items->getGiftList(packs));
        items->initOnlineGiftListHandler(packs);
        items->getGiftList(packs);  // the selected gift of this second build is the one that stays
    });
    read(u"ship", ReplyShape::of(SHIP), is(action, ServiceList::SHIP_BUY), [&](const rt::Value& value) {
        module::fleet::enhance::sparkNextShownShip();
        auto ship = vo::shipyard::ShipSimpleVO::getInstanceByObject(value);
        mainVO->selectShip(ship);
        closeAllWindow();
        module::shipyard::showNewShipNotify(ship);
    });
    read(u"ship_briefs", ReplyShape::rowsOf(SHIP), true, [&](const rt::Value& briefs) {
        auto ships = mainVO->getShipsHashMap(briefs);
        if (ships) mainVO->keepSpiritStates(*ships, briefs);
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
    read(u"formation", ReplyShape::of(FORMATION), is(action, ServiceList::GET_EQUIP), [&](const rt::Value& formation) {
        model::ItemModelLocator::getInstance()->equipsItemList->formation(vo::fleet::FormationSimpleVO::getInstanceByObject(formation));
    });
    read(u"ships", ReplyShape::rowsOf(SHIP), is(action, ServiceList::GET_EQUIP), [&](const rt::Value& ships) {
        model::ItemModelLocator::getInstance()->equipsItemList->ships(mainVO->getShipSimpledHashMap(ships));
    });
    read(u"equipments", ReplyShape::rowsOf(EQUIPMENT), true, [&](const rt::Value& value) {
        auto equipments = mainVO->getEquipmentsHashMap(value);
        equipments->sortOn(names({u"role_ship_id_sort", u"rare", u"item_id", u"level"}),
                           numbers({rt::Array::DESCENDING, descNumeric, rt::Array::DESCENDING, descNumeric}));
        mainVO->equipments(equipments);
    });
    // A play-time state that is not an object is no state: the one held stays (an empty one
    // would close an open anti-addiction form).
    read(u"addicted", ReplyShape::Object, true, [&](const rt::Value& state) { mainVO->fcm(vo::main::FCMVO::getInstanceByObject(state)); });
    // The boss: a claimed stage gift is announced first, the HUD's stage controls and gift are
    // redrawn, then the boss is stored; a boss still alive after an attack waits in the boss
    // model until that attack's playback has ended. A boss that is not an object is none; an
    // attack's boss without a life (`lifeOf`) is neither alive nor killed: it is not stored.
    read(u"boss", ReplyShape::of(BOSS), true, [&](const rt::Value& boss) {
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
    read(u"bulletin", ReplyShape::Object, true, [&](const rt::Value& bulletin) {
        if (!vo::VOUtil::member(bulletin, u"bulletins").as<rt::Array>()) {
            utils::Log::print(u"UpdateCommand", u"bulletin is not a block of bulletins; skipped");
            return;
        }
        locator->chatNewVO->bulletin(vo::main::BulletinSimpleVO::getInstanceByObject(bulletin));
    });
    read(u"notifies", ReplyShape::Texts, true, [&](const rt::Value& notifies) {
        utils::Log::print(u"UpdateCommand", u"notifies, chat connected:", net::ChatControl::getInstance()->connected());
        notifyButtons(*notifies.as<rt::Array>());
    });
    read(u"role_harbors", ReplyShape::rowsOf(ROLE_HARBOUR), true,
         [&](const rt::Value& harbors) { mainVO->role_harbors(harbors.as<rt::Array>()); });
    // The run's total reward and its bonus records are objects too: one of another shape keeps
    // the one held.
    read(u"uncharted", ReplyShape::of(UNCHARTED), true, [&](const rt::Value& value) {
        const auto u = value.as<rt::DynObject>();
        mainVO->isRewardTreasure = false;
        mainVO->uncharted = vo::uncharted::UnchartedSimpleVO::getInstanceByObject(rt::Value(u));
        mainVO->stampRoleUncharted();
        const ReplyOf run{action + u" uncharted", u};
        const auto inner = [&](const char16_t* key, const std::function<void(const rt::Value&)>& apply) {
            replyStep(u"UpdateCommand", run, key, ReplyShape::Object, u->hasOwn(key), apply);
        };
        inner(u"rewards", [&](const rt::Value& v) { mainVO->unchartedTotalReward(v); });
        inner(u"bonus_max", [&](const rt::Value& v) { mainVO->unchartedBonus(vo::common::ResultVO::getInstanceByObject(v)); });
        inner(u"bonus_min", [&](const rt::Value& v) { mainVO->unchartedBonusMin = vo::common::ResultVO::getInstanceByObject(v); });
    });
    // The assistant's rewards, then the trade routes, then the activity points.
    auto& assistent = model::AssistentModelLocator::getInstance();
    read(u"online_rewards", ReplyShape::rowsOf(ONLINE_CHEST), true, [&](const rt::Value& chests) {
        assistent->assistentVO->onlineRewards(assistent->getAssistentOnlineListHashMap(chests));
    });
    read(u"invite_rewards", ReplyShape::rowsOf(INVITE_CHEST), true, [&](const rt::Value& chests) {
        assistent->assistentVO->inviteRewards(assistent->getAssistentInviteListHashMap(chests));
    });
    read(u"auto_trades", ReplyShape::Object, true, [&](const rt::Value& trades) {
        // The kept harbour list's trade routes, and the main model's.
        commands::discover::DiscoverGetHarborsCommand::setHarborsTradesInfoCache(trades, action);
    });
    read(u"role_activity", ReplyShape::of(ACTIVITY), true, [&](const rt::Value& points) {
        assistent->assistentVO->roleActivityVO(vo::assistent::AssistentRoleActivityVO::getInstanceByObject(points));
    });
    read(u"games", ReplyShape::rowsOf(WORLD_GAME).orNone(),
         !is(action, ServiceList::GUILD_GAMES) && !is(action, ServiceList::WAR_GET_DATA) &&
             !is(action, ServiceList::WAR_PARTICIPATE_DATA),
         [&](const rt::Value& games) {
             mainVO->worldGameHashMap(locator->getWorldGamesHashMap(games));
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
    const rt::String action = rt::toString(data->get(u"action"));
    rt::Ref<rt::DynObject> ui;
    replyStep(u"UpdateCommand", ReplyOf{action, data}, u"uiconfig", ReplyShape::Object, data->hasOwn(u"uiconfig"),
              [&](const rt::Value& config) { ui = config.as<rt::DynObject>(); });
    if (!ui) return;
    State& s = state();
    // A list that is missing, or of another shape (logged), keeps the one applied before;
    // unchanged contents change nothing.
    auto shows = copyOf(s.shows), activations = copyOf(s.activations);
    bool given = false;
    const ReplyOf lists{action + u" uiconfig", ui};
    const auto take = [&](const char16_t* key, rt::Ref<rt::Array>& list) {
        replyStep(u"UpdateCommand", lists, key, ReplyShape::Numbers, ui->hasOwn(key), [&](const rt::Value& value) {
            list = copyOf(value.as<rt::Array>());
            given = true;
        });
    };
    take(u"shows", shows);
    take(u"activations", activations);
    if (!given) return;
    auto& features = model::FeatureModelLocator::getInstance();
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
