/*
 * Turns coded chat messages and server notices into chat lines, scrolling text, HUD buttons, model
 * changes and data requests. parseTextClickToDo takes an eight-character code off the body and
 * hands the remainder to a battle, display or system handler; a system notice goes on to
 * initEvent, which picks a branch by the category in front of the "@". The wording comes from
 * getValueByNotify, which also refills _splitArr and _nickname for some categories, so a branch
 * reading them has to build its text first. Delayed work runs on timers whose ids are members, so
 * that a new request can replace a pending one.
 */
#include "game/utils/SystemManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "com/norrik/utils/MyRandom.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/events/assistent/AssistentGetGameByIdEvent.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/boss/HarborBossKillerRankEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/events/task/daily/GetDailyTaskListEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/corps/ICorps.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/navigate/INavigate.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Timing.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "com/norrik/utils/MyString.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/NotifyManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/net/ChatControl.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/Singletons.h"

namespace game::utils {

using module::gameUI::chatnew::ChatItem;
using module::gameUI::chatnew::ChatManager;
using com::norrik::utils::MyRandom;
using com::norrik::utils::MyString;

namespace {

// A key of a received message: undefined when the message is no object or lacks it.
rt::Value field(const rt::Value& obj, const char16_t* name) {
    if (!obj.isObject() || !rt::hasProperty(*obj.asObject(), name)) return rt::Value();
    return rt::getProperty(obj, name);
}

// Gives null when there is no UI manager, so callers test the result before they use it.
rt::Ref<module::gameUI::IGameUI> hud() {
    const auto& ui = common::Common::ui();
    return ui ? ui->iGameUI() : nullptr;
}

// A HUD notice button, when the HUD and its notice column exist.
void noticeButton(const rt::String& category, const rt::String& tip, std::int32_t id = 0, const rt::String& notifyString = u"") {
    if (auto gameUI = hud()) {
        if (auto notify = gameUI->notify()) notify->displayButton(category, tip, id, notifyString);
    }
}

// A missing key and an explicit null both read as empty text, so neither shows up as a word in a
// chat line.
rt::String fieldText(const rt::Value& obj, const char16_t* name) {
    const rt::Value v = field(obj, name);
    return v.isNullish() ? rt::String(u"") : rt::toString(v);
}

}  // namespace

namespace {

rt::String green(const rt::String& text) { return vo::item::ItemBasicVO::getColor(text, u"00fe00"); }
rt::String cyan(const rt::String& text) { return vo::item::ItemBasicVO::getColor(text, u"00ffff"); }
// The tags go around the text as it stands, so outside text has to be escaped before it is passed
// in.
rt::String underline(const rt::String& text) { return rt::String(u"<u>") + text + u"</u>"; }

// The player's role name; empty without a role.
rt::String myName() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    // An empty result means the name is unknown. Code that compares names must test for that
    // first, or a notice with an empty name would match a player without a role.
    return role ? role->nickname : rt::String(u"");
}

// One of the ten cross-server contest types.
bool isKuafu(const rt::String& type) {
    // Both tests have to pass: the prefix is a quick way out, but a type with the right prefix
    // still has to stand in ALL.
    if (!type.startsWith(u"NOTIFY_KUAFU")) return false;
    for (const char16_t* t : NotifyManager::ALL)
        if (type == t) return true;
    return false;
}

// The types whose text the server writes whole.
bool serverWritten(const rt::String& type) {
    return type == NotifyManager::NOTIFY_BOSS_APPEAR || type == NotifyManager::NOTIFY_BOSS_BLOOD ||
           type == NotifyManager::NOTIFY_BOSS_DISAPPEAR || type == NotifyManager::NOTIFY_BOSS_KILL ||
           type == NotifyManager::NOTIFY_GAME_MESSAGE || isKuafu(type);
}

}  // namespace

RT_DEFINE_CLASS(SystemManager, "game.utils.SystemManager") {}

// _main is bound once, here, and may be null, so its uses test it first. myName, by contrast, goes
// back to the model locator on each call.
SystemManager::SystemManager(Token)
    : taskHashMap(rt::make<HashMap>()), _main(model::MainModelLocator::getInstance()->main) {}

// An id of 0 stands for no timer. Whatever is still pending is cancelled together with the
// manager.
SystemManager::~SystemManager() {
    for (unsigned id : {timeOutId, harborTimeOutId, _updateHarborTimeoutId, cdTimeOutId, refreshTimeOutId})
        if (id) rt::clearTimeout(id);
}

// A message counts as the server's when its sid is missing, null, empty or "0"; with any other sid
// it is treated as a player's.
bool SystemManager::isServerMessage(const rt::Value& obj) {
    const rt::Value sid = field(obj, u"sid");
    if (sid.isNullish()) return true;
    const rt::String text = rt::toString(sid);
    return text.isEmpty() || text == u"0";
}

// True means the body held a code that was dealt with here, even if its handler then dropped it as
// malformed; false leaves the message to the caller as ordinary text.
bool SystemManager::parseTextClickToDo(const rt::Value& obj) {
    const rt::Value bodyValue = field(obj, u"body");
    if (bodyValue.isNullish()) return false;
    const rt::String body = rt::toString(bodyValue);
    rt::String code = body.substring(0, 8);
    rt::String rest = body.substring(8);
    const double type = rt::toNumber(field(obj, u"type"));
    // On the world and guild channels the code may stand behind a prefix that ends at the first
    // split sign. Without that sign the code is read from the start of the body, as on the other
    // channels.
    if (type == ChatManager::CHANNEL_WORLD || type == ChatManager::CHANNEL_GUILD) {
        const int bar = body.indexOf(SYSTEM_SPLIT);
        if (bar >= 0) {
            // With the split sign at index 5, the code is characters 6 to 13 and the remainder
            // starts at 14.
            code = body.substring(bar + 1, bar + 9);
            rest = body.substring(bar + 9);
        }
    }
    // Battle and display codes are accepted from players too, so they are tested before the sender
    // check. Their handlers escape the text fields for that reason.
    if (code == BATTLE_INFO) {
        initBattle(rest, obj);
        return true;
    }
    if (code == DISPLAY_INFO) {
        initDisplay(rest, obj);
        return true;
    }
    // The other codes are the chat server's alone: in a player's text they are plain text.
    if (!isServerMessage(obj)) return false;
    // Both codes are sent on under the one guild code with their parameters unchanged; no chat
    // line is made here.
    if (code == DO_ACCEPT_MEMBER || code == DO_KICK_MEMBER) {
        net::ChatControl::getInstance()->sendCode(rt::Value(rt::String(DO_GUILD_CODE) + rest));
        return true;
    }
    // This code carries a finished text with no category, so it skips initEvent and goes straight
    // to the scrolling text and the chat.
    if (code == SYSTEM_INFO_AS) {
        addTextGo(serverText(rest));
        return true;
    }
    if (code == SYSTEM_INFO_BS) {
        // The notice is acted on first, and only then is its text built again for the button. The
        // second build runs getValueByNotify once more, so _splitArr may be refilled after
        // initEvent has returned.
        initEvent(rest);
        noticeButton(initNotifyCategory(rest), initNotify(rest), 0, rest);
        return true;
    }
    return false;
}

// Expects the role marker, an "@" and then exactly two fields, the user id and the nickname; with
// any other shape it does nothing.
void SystemManager::checkRole(const rt::String& _str) {
    if (!_str.contains(ChatItem::SHOW_ROLE)) return;
    const int at = _str.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return;
    const auto fields = _str.substring(at + 1).split(SYSTEM_SPLIT);
    if (fields.size() != 2) return;
    // Id "0" and the player's own id open no window.
    if (fields[0] == u"0" || fields[0] == common::Common::uid()) return;
    auto role = rt::make<vo::rank::RoleRankSimpleVO>();
    role->user_id = fields[0];
    role->nickname = fields[1];
    module::rank::RankUserInfoWindow::show(rt::Value(role));
}

namespace {

using N = NotifyManager;
using M = WorldGameActivityManager;

// A one-shot timer that runs fn on the manager, if it is still there when the time comes.
unsigned later(double ms, std::function<void(SystemManager&)> fn) {
    return rt::setTimeout(
        [fn = std::move(fn)] {
            // The manager is looked up when the timer fires and is not captured, so a pending
            // timer never holds a pointer to a destroyed one.
            if (SystemManager::exists()) fn(*SystemManager::getInstance());
        },
        ms);
}

// Zeroing the id marks the slot as free. Apart from the cool-down timer, an id stays set after its
// timer has run, so a non-zero id does not prove that something is still pending.
void cancel(unsigned& id) {
    if (id) rt::clearTimeout(id);
    id = 0;
}

// A whole number from 0 to n - 1.
double randomWhole(double n) { return std::floor(MyRandom::random() * n); }

void dispatchMain(const rt::Ref<rt::Event>& event) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
}

// The boss of the boss model with its life (and, when leftSeconds, its time) set to 0 in place.
void endBoss(bool leftSeconds) {
    auto battle = model::BossModelLocator::getInstance()->bossBattleVO;
    if (!battle) return;
    if (auto boss = battle->bossVO()) {
        boss->life = 0;
        if (leftSeconds) boss->left_seconds = 0;
    }
}

}  // namespace

// Blank text is turned down before the conversion, so that it cannot pass as the number 0.
bool SystemManager::isNumber(const rt::String& text) { return !text.trim().isEmpty() && !std::isnan(rt::toNumber(text)); }

// Scrolls the text without posting a chat line, unlike addTextGo, so a branch that wants both
// calls post itself.
void SystemManager::marquee(const rt::String& text) {
    if (auto gameUI = hud()) {
        if (auto textGo = gameUI->textGo()) textGo->addTextGo(text);
    }
}

// Acts on one notice, given without its eight-character code. The first "@" ends the category, and
// a category that matches no branch has no effect here.
void SystemManager::initEvent(const rt::String& value) {
    const rt::String category = initNotifyCategory(value);
    const double delay = randomWhole(10);
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    const bool hasParams = at >= 0;
    const rt::String params = hasParams ? value.substring(at + 1) : rt::String();
    // Every notice starts with its own parameters: none when it has no "@".
    _splitArr = hasParams ? params.split(SYSTEM_SPLIT) : std::vector<rt::String>{};
    // Built on demand because building has side effects: the categories with fields get _splitArr
    // rewritten, and a guild join or kick also sets _nickname.
    auto text = [&] { return initNotify(value); };
    const rt::String me = myName();
    auto isMe = [&](const rt::String& name) { return !me.isEmpty() && name == me; };
    const auto gameUI = hud();

    if (category == N::NOTIFY_ROLE) {
        dispatchMain(rt::make<events::role::RoleGetInfoEvent>());
    } else if (category == N::NOTIFY_BOSS_APPEAR) {
        const rt::String t = text();
        marquee(t);
        // The harbor list is asked for again only while the navigate scene is showing.
        if (_main && _main->nowScene() == static_cast<std::int32_t>(common::SceneName::NAVIGATE)) {
            // Replacing the pending timer turns a burst of notices into a single request.
            cancel(harborTimeOutId);
            harborTimeOutId = later(delay, [](SystemManager& s) { s.getHarborData(); });
        }
        cancel(timeOutId);
        timeOutId = later(randomWhole(10), [](SystemManager& s) { s.getBossData(); });
        // This line is a system notice and a broadcast at once. noticeLine sets only the tip, so
        // the broadcast flag is added by hand.
        auto line = noticeLine(t);
        line->set(u"isBroadCast", true);
        post(line);
    } else if (category == N::NOTIFY_BOSS_DISAPPEAR || category == N::NOTIFY_BOSS_KILL) {
        // Life drops to 0 while the remaining time is kept; the handler on the next line then
        // clears the time too and takes the boss out of the model.
        endBoss(false);
        notifyBossDisappearHandler(value);
        // The handler has already scrolled this text, so here it only goes into the chat.
        post(broadcastLine(text()));
        if (auto activity = M::getInstance()->getWorldGameVOByCategory(M::GAME_CATEGORY_BOSS)) {
            activity->left = 0;
            activity->left_seconds = 0;
            if (auto map = _main ? _main->worldGameHashMap() : nullptr) {
                // The same object leaves the map and enters it again after its fields have
                // changed. The removal has to come first, or it would take out the fresh entry.
                map->removeByKey(rt::Value(activity->game_id));
                map->add(rt::Value(activity));
            }
        }
    } else if (category == N::NOTIFY_BOSS_BLOOD || category == N::NOTIFY_GAME_MESSAGE) {
        const rt::String t = text();
        marquee(t);
        post(broadcastLine(t));
    } else if (category == N::NOTIFY_BOSS_ATTACK) {
        // The boss panel receives the parameters unsplit, and nothing goes into the chat for an
        // attack.
        if (hasParams && gameUI) {
            if (auto info = gameUI->bossInfo()) info->addLifeText(params);
        }
    } else if (category == N::NOTIFY_NEW_SHIP || category == N::NOTIFY_NEW_EMAIL || category == N::NOTIFY_NEW_REPORT ||
               category == N::NOTIFY_BID_COMPLETE || category == N::NOTIFY_ARENA || category == N::NOTIFY_GUILD_OFFICE ||
               category == N::NOTIFY_GUILD_REWARD || category == N::NOTIFY_GOVERNOR_SALARY ||
               category == N::NOTIFY_ARENA_CHEST || category == N::NOTIFY_EXCHANGE_REFRESH ||
               category == N::NOTIFY_ARENA_REFRESH || category == N::NOTIFY_NEW_PACK) {
        // These categories change no model and start no request: they leave a chat line, and
        // parseTextClickToDo adds the HUD button.
        post(noticeLine(text()));
    } else if (category == N::NOTIFY_GUILD_JOIN || category == N::NOTIFY_GUILD_KICK) {
        // The text must be built before the tests below, because that is what sets _nickname for
        // this notice.
        const rt::String t = text();
        post(noticeLine(t));
        // A notice about the player also opens an alert, in which the cyan of the chat text is
        // swapped for a dark green.
        if (isMe(_nickname))
            components::Alert::show(t.replaceAll(u"00ffff", u"0b7200"), std::nullopt, nullptr, true, 0, u"alert3");
        // A join of exactly two fields, the player's own name and a title, also updates the title
        // on the role.
        if (category == N::NOTIFY_GUILD_JOIN) {
            if (_splitArr.size() == 2 && isMe(_splitArr[0]) && _main && _main->role())
                _main->role()->guild_title = _splitArr[1];
        } else if (isMe(_nickname)) {
            // Guild data sits in two places, the guild model and the role, and both have to be
            // emptied when the player is out.
            model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
            clearGuildInfo();
        }
    } else if (category == N::NOTIFY_GUILD_EXIT) {
        post(noticeLine(text()));
        // The member who left is this notice's first parameter.
        if (!_splitArr.empty() && isMe(_splitArr[0])) {
            model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
            clearGuildInfo();
        }
    } else if (category == N::NOTIFY_POPULAR_APPEAR || category == N::NOTIFY_POPULAR_DISAPPEAR) {
        const rt::String t = text();
        marquee(t);
        post(plainLine(t));
        if (category == N::NOTIFY_POPULAR_DISAPPEAR) M::getInstance()->endWorldGameVOByCategory(M::GAME_CATEGORY_POPULARL);
    } else if (category == N::NOTIFY_GAME_START) {
        if (!params.isEmpty()) {
            // The wait is 0 to 19 whole seconds, so a draw of 7 gives 7000 ms. This spreads out
            // the requests of clients that get the notice at the same moment.
            const double n = randomWhole(20);
            cancel(timeOutId);
            // The timer takes its own copy of params, since the local is gone by the time it runs.
            timeOutId = later(n * 1000, [id = params](SystemManager& s) { s.getCurrentWorldGameData(id); });
        }
    } else if (category == N::NOTIFY_GAME_STOP) {
        auto map = _main ? _main->worldGameHashMap() : nullptr;
        if (_splitArr.size() == 1 && map) {
            if (auto activity = map->getValueByKey(rt::Value(_splitArr[0])).as<vo::main::WorldGameVO>()) {
                // Category and info are read before the close, which removes the activity from the
                // models and the map.
                const rt::String activityCategory = activity->category;
                const auto info = activity->info;
                closeWorldGameByCategory(activityCategory);
                // A corps game closes without a stop text.
                if (activityCategory != M::GAME_CATEGORY_CORPS) {
                    const rt::String stop = info ? serverText(info->stop_text) : rt::String(u"");
                    marquee(stop);
                    post(broadcastLine(stop));
                }
            }
        } else if (_splitArr.size() != 1 && gameUI) {
            // Reached when the notice does not name exactly one game: only the display is hidden
            // and no activity is removed.
            gameUI->hideWorldActivity();
        }
    } else if (category == N::NOTIFY_MAINTAIN) {
        // Called only for its side effect: getValueByNotify splits the fields into _splitArr and
        // returns no text for this category.
        text();
        setMaintainTimes();
    } else if (category == N::NOTIFY_GAME_PROCESS) {
        if (!_splitArr.empty() && gameUI) {
            if (auto popular = gameUI->iPopular()) popular->addLeftText(params);
        }
    } else if (category == N::NOTIFY_CORPS_ATTACK) {
        const auto& ui = common::Common::ui();
        if (auto corps = ui ? ui->iCorps() : nullptr) corps->addCorpsText(params);
    } else if (category == N::NOTIFY_TASK_COMPLETE || category == N::NOTIFY_ACHIEVE_COMPLETE) {
        // Parameters that are not a number become id 0, and announceTask drops an id for which
        // neither table has a row.
        const double id = isNumber(params) ? rt::toNumber(params) : 0;
        taskCompleteNotify(rt::toInt32(id));
    } else if (category == N::NOTIFY_EQUIP_INTEGRATABLE) {
        if (!_splitArr.empty()) {
            rt::Ref<rt::Object> item;
            try {
                item = common::StaticData::getInstance()->getItemData(vo::item::ItemBasicVO::FRAGMENTS, rt::Value(_splitArr[0]));
            } catch (const rt::Error&) {
                item = nullptr;  // the item tables are not loaded
            }
            // The panel is still told when the lookup failed, with a null item.
            module::gameUI::result::ResultItemNotifyTipPanel::getInstance()->setData(
                rt::Value(rt::as<vo::item::ItemFragmentVO>(item)));
        }
    } else if (category == N::NOTIFY_USER_QUIT) {
        if (!_splitArr.empty()) {
            auto alert = components::Alert::show(
                serverText(_splitArr[0]), std::nullopt,
                [](events::core::CloseEvent& e) {
                    // The alert may be closed after the manager is gone, so its existence is
                    // checked at that moment.
                    if (SystemManager::exists()) SystemManager::getInstance()->exitFun(e);
                },
                true, 0, u"alert3");
            if (alert) alert->removeCloseEvent();
        }
    } else if (isKuafu(category)) {
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                        rt::make<events::assistent::AssistentGetGameListEvent>());
        post(broadcastLine(text()));
    }
}

// The first field is the closing time and an optional second one the start time. Both are checked
// before either is set, so a bad second field leaves both times as they were; with three or more
// fields only the closing time is used.
void SystemManager::setMaintainTimes() {
    if (_splitArr.empty() || !isNumber(_splitArr[0])) return;
    const bool withStart = _splitArr.size() == 2;
    if (withStart && !isNumber(_splitArr[1])) return;
    auto time = ServerTimeManager::getInstance();
    time->closeTime(rt::toNumber(_splitArr[0]));
    if (withStart) time->startTime(rt::toNumber(_splitArr[1]));
}

// The player quits only when the alert was closed with OK; any other way of closing it is ignored.
void SystemManager::exitFun(events::core::CloseEvent& e) {
    if (rt::toString(e.detail) == components::Alert::OK()) module::gameUI::RoleInfo::quitBtnClick();
}

// ---- world games and the boss ----

void SystemManager::closeWorldGameByCategory(const rt::String& category) {
    using UI = module::gameUI::IGameUI;
    // Ties a category to the HUD method that hides its display, held as a member pointer so that
    // one call below serves the whole table.
    struct Row {
        const char16_t* category;
        void (UI::*hide)();
    };
    // A category missing from this table skips the whole teardown below and is only taken out of
    // the activity map, so a new activity with a display needs a row here.
    static const Row rows[] = {
        {M::GAME_CATEGORY_BOSS, &UI::hideBossActivity},
        {M::GAME_CATEGORY_POPULARL, &UI::hideWorldActivity},
        {M::GAME_CATEGORY_CORPS_BID, &UI::hideGuildBattleBid},
        {M::GAME_CATEGORY_CORPS, &UI::hideGuildBattle},
        {M::GAME_CATEGORY_GOLDEN_BOAT, &UI::hideGoldenBoat},
        {M::GAME_CATEGORY_STORY, &UI::hideStoryActivity},
        {M::GAME_CATEGORY_REPUTATION, &UI::hideReputationActivity},
        {M::GAME_CATEGORY_FORCE, &UI::hideForceActivity},
        {M::GAME_CATEGORY_INVEST, &UI::hideInvestActivity},
        {M::GAME_CATEGORY_ARENA, &UI::hideArenaActivity},
        {M::GAME_CATEGORY_CHEST, &UI::hideChestActivity},
        {M::GAME_CATEGORY_UNCHARTED, &UI::hideUnchartedActivity},
        {M::GAME_CATEGORY_FACTOR, &UI::hideFactorActivity},
        {M::GAME_CATEGORY_CARRIER, &UI::hideCarrierActivity},
        {M::GAME_CATEGORY_SHOP, &UI::hideShopActivity},
        {M::GAME_CATEGORY_CONSUME_REWARD, &UI::hideConsumeRewardActivity},
        {M::GAME_CATEGORY_WAR_DECLARE, &UI::hideWarDeclareActivity},
        {M::GAME_CATEGORY_WAR, &UI::hideWarActivity},
        {M::GAME_CATEGORY_WAR_PARTICIPATE, &UI::hideWarParticipateActivity},
    };
    const Row* row = nullptr;
    for (const auto& r : rows)
        if (category == r.category) row = &r;
    if (row) {
        const auto& ui = common::Common::ui();
        const auto gameUI = hud();
        // The hide methods are called only once the HUD has its role info; a HUD object alone is
        // not enough.
        const bool hudExists = gameUI && gameUI->getRoleInfo();
        const bool boss = category == M::GAME_CATEGORY_BOSS;
        if (boss) {
            // The boss is marked as ended before the model lets go of it, so code still holding
            // the object sees no life and no time left.
            endBoss(true);
            if (auto battle = model::BossModelLocator::getInstance()->bossBattleVO; battle && battle->bossVO())
                battle->bossVO(nullptr);
        }
        // Storing null clears the category's entry in the main model before the row's hide method
        // runs.
        if (_main) M::storeByCategory(*_main, category, nullptr);
        if (boss && gameUI) {
            if (auto info = gameUI->bossInfo()) info->hide();
        }
        if (category == M::GAME_CATEGORY_POPULARL && gameUI) {
            if (auto popular = gameUI->iPopular()) popular->hide();
        }
        if (hudExists) ((*gameUI).*(row->hide))();
        if (boss && ui) {
            if (auto harbour = ui->iMainHarbor()) harbour->setBossImgDisappear();
        }
        if (category == M::GAME_CATEGORY_CORPS && ui) {
            auto corps = ui->iCorps();
            // The fort image and the enter data are reset only while the player is on the corps
            // scene and its inner part exists.
            if (corps && _main && _main->nowScene() == static_cast<std::int32_t>(common::SceneName::CORPS) && corps->getInner()) {
                corps->setFortImgVisible(false);
                model::CorpsModelLocator::getInstance()->initEnterData();
            }
        }
        if (category == M::GAME_CATEGORY_WAR) {
            // The end of a war reloads the harbors after 0 to 19 seconds; a second close within
            // that time restarts the wait and does not add a request.
            cancel(_updateHarborTimeoutId);
            _updateHarborTimeoutId = later(randomWhole(20) * 1000, [](SystemManager& s) { s.updateHarborDataHandler(); });
        }
    }
    // Stands outside the table test, so categories without a row are removed from the map too.
    if (_main && _main->worldGameHashMap()) M::getInstance()->removeWorldGameByCategory(category);
}

// Takes the boss off the displays, then out of the boss and main models, and last scrolls the
// closing text. Each display is tested on its own, so a missing one does not stop the rest.
void SystemManager::notifyBossDisappearHandler(const rt::String& value) {
    const auto& ui = common::Common::ui();
    const auto gameUI = hud();
    if (gameUI) gameUI->setBossBattleDisplay(false, true);
    if (ui) {
        if (auto navigate = ui->iNavigate()) navigate->setBossDisappear();
        if (auto harbour = ui->iMainHarbor()) harbour->setBossImgDisappear();
    }
    auto hideInfo = [&] {
        if (gameUI) {
            if (auto info = gameUI->bossInfo()) info->hide();
        }
    };
    hideInfo();
    endBoss(true);
    if (auto battle = model::BossModelLocator::getInstance()->bossBattleVO; battle && battle->bossVO())
        battle->bossVO(nullptr);
    if (_main) _main->bossWorldGameSimpleVO(nullptr);
    hideInfo();
    if (gameUI && gameUI->getRoleInfo()) gameUI->hideBossActivity();
    // The text is made from the notice's own parameters, so it can still be built after the boss
    // has left the model.
    marquee(initNotify(value));
}

void SystemManager::getHarborData() { dispatchMain(rt::make<events::discover::DiscoverGetHarborsEvent>(true, false, false)); }

void SystemManager::getBossData() { dispatchMain(rt::make<events::boss::HarborBossKillerRankEvent>()); }

void SystemManager::updateHarborDataHandler() {
    dispatchMain(rt::make<events::discover::DiscoverGetHarborsEvent>(true, true, true));
}

// The id travels as text through the notice and the timer, and becomes an unsigned 32-bit number
// only here.
void SystemManager::getCurrentWorldGameData(const rt::String& obj) {
    dispatchMain(rt::make<events::assistent::AssistentGetGameByIdEvent>(rt::toUint32(rt::toNumber(obj))));
}

// ---- tasks, cool-downs, guild ----

// The task tables and the notice texts, each looked up once for a list of tasks when it is
// first needed (a table is built when first read, a missing text is noted).
struct SystemManager::TaskLookup {
    rt::Value task(const rt::Value& key) { return row(tasks, u"tasksStaticData", key); }
    rt::Value achievement(const rt::Value& key) { return row(achievements, u"achievementStaticData", key); }
    // A null string marks a text that has not been looked up yet. The returned reference points at
    // the held string, so it is good only while this lookup lives.
    const rt::String& text(rt::String& held, const char16_t* id) {
        if (held.isNull()) held = common::lang(id);
        return held;
    }
    rt::String done, achieved;
    // An empty optional means not asked for yet, while a null table means asked for and absent.
    // Keeping the two apart stops an absent table from being looked for again with each task.
    std::optional<rt::Ref<HashMap>> tasks, achievements;
    static rt::Value row(std::optional<rt::Ref<HashMap>>& table, const char16_t* name, const rt::Value& key) {
        if (!table) table = vo::main::StaticTables::table(name);
        return *table ? (*table)->getValueByKey(key) : rt::Value(rt::null);
    }
    // The buttons' categories, shared by every notice of the list.
    const rt::String taskButton = N::NOTIFY_TASK_COMPLETE, achievementButton = N::NOTIFY_ACHIEVE_COMPLETE;
};

// The HUD buttons of a list of tasks, raised together after the last.
struct SystemManager::TaskButtons {
    std::vector<module::gameUI::chatnew::notify::ISystemNotify::Notice> notices;
    // Without a HUD or its notice column the collected buttons are dropped, not kept for later.
    void raise() const {
        if (notices.empty()) return;
        if (auto gameUI = hud()) {
            if (auto notify = gameUI->notify()) notify->displayButtons(notices);
        }
    }
};

// A single task takes the same path as a list, with a lookup and a button collection that last for
// this one call.
void SystemManager::taskCompleteNotify(std::int32_t taskID) {
    TaskLookup lookup;
    TaskButtons buttons;
    announceTask(taskID, lookup, buttons);
    buttons.raise();
}

void SystemManager::taskCompleteNotify(const std::vector<std::int32_t>& taskIDs) {
    if (taskIDs.empty()) return;
    TaskLookup lookup;
    TaskButtons buttons;
    buttons.notices.reserve(taskIDs.size());
    // The closure refers to locals of this method and raise follows directly, so this relies on
    // postTogether running it before it returns.
    module::gameUI::chatnew::ChatNew::getInstance()->postTogether([&] {
        for (const std::int32_t id : taskIDs) announceTask(id, lookup, buttons);
    });
    buttons.raise();
}

// Posts the chat line for one finished task or achievement and adds its button to the list.
// taskHashMap remembers what has been announced, so the chat line appears once per id.
void SystemManager::announceTask(std::int32_t taskID, TaskLookup& lookup, TaskButtons& buttons) {
    const rt::Value key(taskID);
    rt::Value row = lookup.task(key);
    // The id is looked for among the tasks first and among the achievements only if that finds
    // nothing.
    if (row.isNullish()) row = lookup.achievement(key);
    auto task = row.as<vo::task::TaskBasicVO>();
    if (!task) return;
    // The title is escaped before it goes into the language text, which is then posted as markup.
    const rt::String title = rt::HtmlText::escape(task->title);
    auto button = [&](const rt::String& category, const rt::String& text) {
        buttons.notices.push_back({category, text, taskID, rt::String::empty()});
    };
    const bool announced = !taskHashMap->getValueByKey(key).isNullish();
    if (task->category == u"TASK_CATEGORY_ACHIEVE") {
        const rt::String text = StringUtil::substitute(lookup.text(lookup.achieved, u"200883"), title);
        // The achievement table is asked even when the row came from the task table, because
        // target_type is a field of AchievementVO.
        auto achievement = lookup.achievement(key).as<vo::achievement::AchievementVO>();
        if (!achievement) return;
        // The kind is the name up to the first underscore at index 3 or later. For "AB_CDEF_2" the
        // underscore at 2 is passed over, the one at 7 is found, and the kind is "AB_CDEF". A name
        // without such an underscore gets an empty kind.
        const int bar = achievement->name.indexOf(u"_", 3);
        achievement->target_type = bar < 0 ? rt::String(u"") : achievement->name.substring(0, bar);
        using A = vo::achievement::AchievementManageVO;
        const rt::String& kind = achievement->target_type;
        if (kind != A::CAMPAIGN && kind != A::ACTIVITY && kind != A::EXPERIENCE && kind != A::CHAMBEROFCOMMERCE) return;
        // The repeat test comes after target_type has been written to the table's row, so a
        // repeated id still fills in that field. A repeated achievement gets neither line nor
        // button.
        if (announced) return;
        post(tipLine(text));
        taskHashMap->add(rt::Value(task));
        button(lookup.achievementButton, text);
        return;
    }
    const rt::String text = StringUtil::substitute(lookup.text(lookup.done, u"200851"), title);
    // Unlike an achievement, an ordinary task that was announced before still gets its button;
    // only the chat line is left out.
    if (!announced) {
        post(tipLine(text));
        taskHashMap->add(rt::Value(task));
    }
    button(lookup.taskButton, text);
}

void SystemManager::refreshPrpfesstionTab(std::int32_t taskId) {
    using vo::main::StaticTables;
    // Only a tab that is open asks again (once: the flag goes back), so the ids after that of a
    // long list cost no lookup.
    if (!common::Common::dailyTaskTabIsOpen()) return;
    if (!StaticTables::table(u"tasksStaticData")) return;
    if (taskId == 0 || !model::TaskModelLocator::getInstance()->profession) return;
    auto task = StaticTables::row(u"tasksStaticData", rt::Value(taskId)).as<vo::task::TaskBasicVO>();
    if (!task) return;
    if (task->category == vo::task::TaskSimpleVO::TASK_CATEGORY_DAILY && common::Common::dailyTaskTabIsOpen()) {
        common::Common::dailyTaskTabIsOpen() = false;
        // The list is asked for half a second later, and a request still waiting is replaced by
        // the new one.
        cancel(refreshTimeOutId);
        refreshTimeOutId = later(500, [](SystemManager& s) { s.refreshEvent(); });
    }
}

void SystemManager::refreshEvent() { dispatchMain(rt::make<events::task::daily::GetDailyTaskListEvent>()); }

// Takes the remaining time in milliseconds and stores the end as server time at index id. With an
// empty arr, a server time of 10000, a time of 5000 and id 2, arr grows to three entries: NaN, NaN
// and 15000. NaN marks a counter with nothing running.
void SystemManager::addCDtime(double time, std::uint32_t id) {
    // The limit also keeps a stray id from growing arr without bound.
    if (id > 64) return;  // the counters report ids 0 to 2
    const double now = ServerTimeManager::getInstance()->serverTime();
    if (arr.size() <= id) arr.resize(id + 1, std::nan(""));
    arr[id] = now + time;
    scheduleCoolDown();
}

// One timer serves all counters: it is set for the earliest end and set again after each one. At
// server time 1000 with ends 4000, NaN and 2500, index 2 is chosen and the timer waits 1500 ms.
void SystemManager::scheduleCoolDown() {
    const double now = ServerTimeManager::getInstance()->serverTime();
    cancel(cdTimeOutId);
    int next = -1;
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (std::isnan(arr[i])) continue;
        // An end equal to the present time counts as passed, so the delay computed below is above
        // zero.
        if (!(arr[i] > now)) {
            arr[i] = std::nan("");  // passed: nothing to announce any more
            continue;
        }
        if (next < 0 || arr[i] < arr[static_cast<std::size_t>(next)]) next = static_cast<int>(i);
    }
    if (next < 0) return;
    cdTimeOutId = later(arr[static_cast<std::size_t>(next)] - now, [next](SystemManager& s) {
        s.cdTimeOutId = 0;
        // The entry is emptied before the next round is planned. If server time had not quite
        // reached the end, the same cool-down would otherwise be picked and announced again.
        s.arr[static_cast<std::size_t>(next)] = std::nan("");
        s.timeCdNotify(next);
        s.scheduleCoolDown();
    });
}

namespace {
// The client's own notice line, handed to the chat's intake as a received message of channel 0.
void toIntake(const rt::String& body) {
    auto line = SystemManager::noticeLine(body);
    // The intake gets the channel under the key type, as in a received message. The null sid set
    // by plainLine makes isServerMessage count the line as the server's.
    line->set(u"type", ChatManager::CHANNEL_ALL);
    module::gameUI::chatnew::ChatNew::getInstance()->addMsg(rt::Value(line));
}
}  // namespace

// Ids 0 to 2 have texts of their own. For any other id initString strips the code from the
// message, and the general text of NOTIFY_TOKEN_RESUME is used.
void SystemManager::timeCdNotify(std::int32_t selectId) {
    const rt::String message = initSystemCode(SYSTEM_INFO_BS, N::NOTIFY_TOKEN_RESUME);
    const rt::String text = selectId == 0   ? common::lang(u"200891")
                            : selectId == 1 ? common::lang(u"200890")
                            : selectId == 2 ? common::lang(u"200892")
                                            : initString(message);
    toIntake(text);
    noticeButton(N::NOTIFY_TOKEN_RESUME, text);
}

namespace {
// The chat intake gets the coded message, while the button needs the finished text and so gets the
// decoded one.
void refreshNotify(const char16_t* type) {
    const rt::String message = SystemManager::initSystemCode(SystemManager::SYSTEM_INFO_BS, type);
    toIntake(message);
    noticeButton(type, SystemManager::getInstance()->initString(message));
}
}  // namespace

void SystemManager::exchangeCDNotify() { refreshNotify(N::NOTIFY_EXCHANGE_REFRESH); }
void SystemManager::arenaCDNotify() { refreshNotify(N::NOTIFY_ARENA_REFRESH); }

// Keeps only the first field after the "@"; without an "@" the earlier integrate_id stays.
void SystemManager::setEquipIntegraTable(const rt::String& str) {
    const int at = str.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return;
    const auto fields = str.substring(at + 1).split(SYSTEM_SPLIT);
    if (!fields.empty()) integrate_id = fields[0];
}

void SystemManager::setStoryEquipIntegraTable(const rt::String& str) { setEquipIntegraTable(str); }

// Empties the guild fields of the role only; the callers reset the guild model themselves.
void SystemManager::clearGuildInfo() {
    if (auto role = _main ? _main->role() : nullptr) {
        role->guild_id = u"";
        role->guild_title = u"";
    }
}

// The held text is emptied once it is posted, so a second call posts nothing until a new one has
// been set.
void SystemManager::addCoprsAttackString() {
    if (corpsAttackString.isEmpty()) return;
    addChatDisplay(corpsAttackString);
    corpsAttackString = u"";
}

// A value without an "@" is a category on its own and comes back whole.
rt::String SystemManager::initNotifyCategory(const rt::String& value) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    return at < 0 ? value : value.substring(0, at);
}

// Only the first "@" separates category and parameters; later ones stay part of the parameters.
rt::String SystemManager::initNotify(const rt::String& value) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return getValueByNotify(value, u"");
    return getValueByNotify(value.substring(0, at), value.substring(at + 1));
}


// Limits the server's markup by a test on its links: an href must begin with "event:" and go on
// with a key that ChatItem knows. The prefix has six characters, hence the offset of 6.
rt::String SystemManager::serverText(const rt::String& html) {
    return rt::HtmlText::restrict(html, [](const rt::String& href) {
        return href.startsWith(u"event:") && ChatItem::isLinkKey(href.view().substr(6));
    });
}

// Finds the text for a category in three steps: fixed language texts, then texts the server wrote,
// then sentences built from the parameters. A category that fits none gives an empty result. It is
// also called just to label a button, so its changes to _splitArr and _nickname happen there as
// well.
rt::String SystemManager::getValueByNotify(const rt::String& value, const rt::String& _lastValue) {
    using N = NotifyManager;
    // Pairs a category with the id of a language text that needs no parameters.
    struct Plain {
        const char16_t* type;
        const char16_t* text;
    };
    static constexpr Plain plain[] = {
        {N::NOTIFY_BID_COMPLETE, u"200821"},         {N::NOTIFY_ARENA_REFRESH, u"200828"},
        {N::NOTIFY_EXCHANGE_REFRESH, u"200829"},     {N::NOTIFY_NEW_PACK, u"200852"},
        {N::NOTIFY_GUILD_REWARD, u"200854"},         {N::NOTIFY_GOVERNOR_SALARY, u"200855"},
        {N::NOTIFY_ARENA_CHEST, u"200856"},          {N::NOTIFY_NEW_SHIP, u"200865"},
        {N::NOTIFY_POPULAR_APPEAR, u"200866"},       {N::NOTIFY_POPULAR_DISAPPEAR, u"200867"},
        {N::NOTIFY_ACTIVITY_REWARD, u"200884"},      {N::NOTIFY_GOVERNOR_REPORT, u"200885"},
        {N::NOTIFY_NEW_AUTO_TRADE_ROUTE, u"200886"}, {N::NOTIFY_ROUTE_EARNED, u"200887"},
        {N::NOTIFY_TOKEN_RESUME, u"200889"},
    };
    for (const auto& row : plain)
        if (value == row.type) return common::lang(row.text);
    // Here the parameter part is the whole message, so it is not split into fields.
    if (serverWritten(value)) return serverText(_lastValue);

    const rt::String params = _lastValue.isNull() ? rt::String(u"") : _lastValue;
    // The parameters are used as one piece, so split signs inside them survive. They are escaped
    // first, and the colour, underline and link are wrapped around the result.
    if (value == N::NOTIFY_NEW_EMAIL)
        return MyString::getEventHtmlString(underline(StringUtil::substitute(common::lang(u"200820"), green(rt::HtmlText::escape(params)))),
                                            ChatItem::SHOW_INFORMATION);
    if (value == N::NOTIFY_GAME_START) return rt::String();
    if (value == N::NOTIFY_GAME_STOP) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto current = main ? main->currentWorldGameSimpleVO() : nullptr;
        return current && current->info ? serverText(current->info->stop_text) : rt::String();
    }

    const bool withFields = value == N::NOTIFY_ARENA || value == N::NOTIFY_GUILD_OFFICE || value == N::NOTIFY_GUILD_JOIN ||
                            value == N::NOTIFY_GUILD_KICK || value == N::NOTIFY_NEW_REPORT || value == N::NOTIFY_GUILD_EXIT ||
                            value == N::NOTIFY_MAINTAIN;
    if (!withFields) return rt::String();
    _splitArr = (value == N::NOTIFY_ARENA ? params.replaceAll(u"\\", u"") : params).split(SYSTEM_SPLIT);
    // f holds escaped copies for the markup, filled up to four entries so that f[1] can be read
    // even if one field came: a lone "A" gives "A" and three empty texts. _splitArr keeps the raw
    // fields, which are needed for comparing names.
    std::vector<rt::String> f;
    f.reserve(std::min<std::size_t>(_splitArr.size(), 4));
    for (std::size_t i = 0; i < 4; ++i) f.push_back(i < _splitArr.size() ? rt::HtmlText::escape(_splitArr[i]) : rt::String(u""));
    if (value == N::NOTIFY_ARENA) {
        // An arena notice must have exactly four fields, the last of which goes into the link that
        // opens the battle.
        if (_splitArr.size() != 4) return rt::String();
        const rt::String key = rt::String(ChatItem::SHOW_SHARE_BATTLE) + SYSTME_PARAM_SPLIT + f[3];
        // The first two fields are joined with the split sign and fill a single place in the
        // language text.
        return StringUtil::substitute(common::lang(u"200822"), f[0] + SYSTEM_SPLIT + f[1], green(f[2])) +
               MyString::getEventHtmlString(cyan(underline(common::lang(u"3000084"))), key);
    }
    if (value == N::NOTIFY_GUILD_OFFICE) return StringUtil::substitute(common::lang(u"200823"), green(f[0]), cyan(f[1]));
    if (value == N::NOTIFY_GUILD_JOIN || value == N::NOTIFY_GUILD_KICK) {
        const bool join = value == N::NOTIFY_GUILD_JOIN;
        // The name is kept unescaped, because it is compared with the player's own name here and
        // in initEvent.
        _nickname = _splitArr.empty() ? rt::String(u"") : _splitArr[0];
        const rt::String me = myName();
        // The wording addressed to the player takes only the second field; the one about somebody
        // else names the member too.
        if (!me.isEmpty() && _nickname == me) return StringUtil::substitute(common::lang(join ? u"200868" : u"200869"), cyan(f[1]));
        return StringUtil::substitute(common::lang(join ? u"200824" : u"200825"), green(f[0]), cyan(f[1]));
    }
    if (value == N::NOTIFY_NEW_REPORT) return StringUtil::substitute(common::lang(u"200826"), green(f[0]));
    if (value == N::NOTIFY_GUILD_EXIT) return StringUtil::substitute(common::lang(u"200827"), green(f[0]), cyan(f[1]));
    return rt::String();  // NOTIFY_MAINTAIN: the fields only
}

// The search begins at index 8, behind the code. With the "@" at index 11 the result is characters
// 8 to 10.
rt::String SystemManager::getNotifyString(const rt::String& value) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT, 8);
    return at < 0 ? value : value.substring(8, at);
}

// Strips the code from a plain information message, resolves a system message to its text, and
// returns anything else unchanged.
rt::String SystemManager::initString(const rt::String& value, const rt::Value&) {
    if (value.startsWith(SYSTEM_INFO)) return value.substring(8);
    if (value.startsWith(SYSTEM_INFO_BS)) return initNotify(value.substring(8));
    return value;
}

// Builds the layout that parseTextClickToDo and initNotify take apart. The "@" is written even
// when name is empty.
rt::String SystemManager::initSystemCode(const rt::String& info, const rt::String& notify, const rt::String& name) {
    return info + notify + SYSTME_PARAM_SPLIT + name;
}

// Starts a chat line with the sender's details, to which the battle or display fields are added.
// The texts are escaped, while type, mine and sid are copied as received, type under the key
// channel.
rt::Ref<rt::DynObject> SystemManager::shareLine(const rt::Value& obj) {
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", field(obj, u"type"));
    line->set(u"body", rt::HtmlText::escape(fieldText(obj, u"body")));
    line->set(u"name", rt::HtmlText::escape(fieldText(obj, u"sender")));
    line->set(u"to", rt::HtmlText::escape(fieldText(obj, u"to")));
    line->set(u"mine", field(obj, u"mine"));
    line->set(u"sid", field(obj, u"sid"));
    return line;
}

void SystemManager::initBattle(const rt::String& value, const rt::Value& obj) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0 || initNotifyCategory(value) != ChatItem::BATTLE_SHARE) return;
    auto fields = value.substring(at + 1).split(SYSTEM_SPLIT);
    // Filling up to three entries lets the reads below work on a short message; the gaps become
    // empty texts and surplus fields are ignored.
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    auto line = shareLine(obj);
    line->set(u"battle_id", rt::HtmlText::escape(fields[0]));
    line->set(u"leftName", rt::HtmlText::escape(fields[1]));
    line->set(u"rightName", rt::HtmlText::escape(fields[2]));
    post(line);
}

void SystemManager::initDisplay(const rt::String& value, const rt::Value& obj) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return;
    const rt::String kind = initNotifyCategory(value);
    // The kind decides which id key the line gets, so a line carries just one of the four. An
    // unknown kind posts nothing.
    const char16_t* idKey = kind == ChatItem::DISPLAY_EQUIP     ? u"equip_id"
                            : kind == ChatItem::DISPLAY_PARTNER ? u"partner_id"
                            : kind == ChatItem::DISPLAY_SHIP    ? u"ship_id"
                            : kind == ChatItem::DISPLAY_BLESS   ? u"bless_id"
                                                                : nullptr;
    if (!idKey) return;
    auto fields = value.substring(at + 1).split(SYSTEM_SPLIT);
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    auto line = shareLine(obj);
    line->set(idKey, rt::HtmlText::escape(fields[0]));
    line->set(u"title", rt::HtmlText::escape(fields[1]));
    line->set(u"rare", rt::HtmlText::escape(fields[2]));
    post(line);
}

// The base of the other three line makers. The body is used as it is, so callers must have escaped
// or restricted it already.
rt::Ref<rt::DynObject> SystemManager::plainLine(const rt::String& body) {
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", ChatManager::CHANNEL_ALL);
    line->set(u"body", body);
    line->set(u"name", rt::null);
    line->set(u"to", rt::null);
    line->set(u"mine", true);
    line->set(u"sid", rt::null);
    return line;
}

rt::Ref<rt::DynObject> SystemManager::noticeLine(const rt::String& body) {
    auto line = plainLine(body);
    line->set(u"tip", ChatManager::SYSTEM_NOTIFY);
    return line;
}

// Overwrites the channel set by plainLine, so tips go to the tip channel.
rt::Ref<rt::DynObject> SystemManager::tipLine(const rt::String& body) {
    auto line = plainLine(body);
    line->set(u"channel", ChatManager::CHANNEL_TIP);
    line->set(u"tip", ChatManager::SYSTEM_TIP);
    return line;
}

rt::Ref<rt::DynObject> SystemManager::broadcastLine(const rt::String& body) {
    auto line = plainLine(body);
    line->set(u"isBroadCast", true);
    return line;
}

// Hands the line straight to display, whereas toIntake sends it in as if it had been received.
void SystemManager::post(const rt::Ref<rt::DynObject>& line) {
    module::gameUI::chatnew::ChatNew::getInstance()->ShowMsg(rt::Value(line));
}

void SystemManager::addChatDisplay(const rt::String& str) { post(plainLine(str)); }

void SystemManager::showTipInformation(const rt::Value& obj) {
    if (!obj.isString() || obj.asString().isEmpty()) return;
    const rt::String& text = obj.asString();
    // Keeps what follows the last "@": "a@b@c" gives "c". Without an "@" the index is -1, so the
    // cut starts at 0 and the whole text stays.
    post(tipLine(text.substring(text.lastIndexOf(SYSTME_PARAM_SPLIT) + 1)));
}

void SystemManager::addTextGo(const rt::String& str) {
    if (const auto& ui = common::Common::ui()) {
        if (auto gameUI = ui->iGameUI()) {
            if (auto textGo = gameUI->textGo()) textGo->addTextGo(str);
        }
    }
    // The chat line is posted even when there is no HUD to scroll the text.
    post(broadcastLine(str));
}

// Announces a boss already present in the model. It stays silent unless the boss has an id, some
// life and time left, and its activity is known together with its info.
void SystemManager::bossAppearNotify() {
    auto battle = model::BossModelLocator::getInstance()->bossBattleVO;
    auto boss = battle ? battle->bossVO() : nullptr;
    if (!boss || boss->boss_id == 0 || !(boss->life > 0) || boss->left_seconds == 0) return;
    auto activity = WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
        WorldGameActivityManager::GAME_CATEGORY_BOSS);
    if (!activity || !activity->info) return;
    // The activity's own start text comes first; the language text with the boss's title and level
    // is used only when that is empty.
    rt::String text = serverText(activity->info->start_text);
    if (text.isEmpty()) {
        const rt::String title = boss->bossSimpleVO() ? rt::HtmlText::escape(boss->bossSimpleVO()->title) : rt::String(u"");
        text = StringUtil::substitute(common::lang(u"2501019"), title, boss->level);
    }
    addTextGo(text);
}

namespace {
struct SystemManagerFlags {
    bool IS_IN_SCROLLBAR = false;
};
}  // namespace

// The flag is made on first use and returned by reference, so callers both read and set it through
// this call.
bool& SystemManager::IS_IN_SCROLLBAR() {
    return rt::Singletons::instance<SystemManagerFlags>([] { return rt::make<SystemManagerFlags>(); })
        ->IS_IN_SCROLLBAR;
}

}  // namespace game::utils
