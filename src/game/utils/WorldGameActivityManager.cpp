/*
 * Keeps the player's view of the running world games in step with the list in MainVO. Lookups scan
 * that list by category; the start check copies what they find, or null, into one MainVO property
 * per category and, for the boss, into the boss battle's record. The announcements and the
 * longest-time check read those properties, not the list, so a start check has to come first. A
 * scene change looks the list up again to set the boss and popular displays of the HUD. Most
 * methods do nothing, or report nothing found, while there is no MainVO.
 */
#include "game/utils/WorldGameActivityManager.h"

#include "assets/Symbols.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"

#include <algorithm>

namespace game::utils {

using common::Common;
using vo::main::MainVO;
using vo::main::WorldGameVO;
using WorldGame = rt::Ref<WorldGameVO>;
using M = WorldGameActivityManager;

RT_DEFINE_CLASS(WorldGameActivityManager, "game.utils.WorldGameActivityManager") {}

namespace {

// The MainVO property that the start check stores each category's world game in.
struct CategoryProperty {
    const char16_t* category;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*store)(MainVO&, const WorldGame&);
};

#define GAME_WORLDGAME_ROW(cat, prop) {M::cat, [](MainVO& m, const WorldGame& v) { m.prop(v); }}
// A category without a row here is still found by the list lookups, but the start check stores it
// nowhere and storeByCategory returns false for it.
const CategoryProperty kProperties[] = {
    GAME_WORLDGAME_ROW(GAME_CATEGORY_POPULARL, currentWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_BOSS, bossWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_GOLDEN_BOAT, goldenBoatWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_CORPS, guildWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_CORPS_BID, guildBidWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_STORY, storyActivityWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_REPUTATION, reputationWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_FORCE, forceWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_INVEST, investWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_ARENA, arenaWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_CHEST, chestWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_FACTOR, factorWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_CARRIER, carrierWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_SHOP, shopWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_CONSUME_REWARD, consumeRewardGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_WAR_DECLARE, warDeclareSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_WAR, warSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_WAR_PARTICIPATE, warParticipateWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_KUAFU, interServerGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_UNCHARTED, unchartedWorldGameSimpleVO),
    GAME_WORLDGAME_ROW(GAME_CATEGORY_PARTNER, tryoutPartnerGameSimpleVO),
};
#undef GAME_WORLDGAME_ROW

// The categories checked always, then those checked only on a full check, in order.
const char16_t* const kAlways[] = {
    M::GAME_CATEGORY_REPUTATION, M::GAME_CATEGORY_FORCE, M::GAME_CATEGORY_INVEST,
    M::GAME_CATEGORY_ARENA, M::GAME_CATEGORY_CHEST, M::GAME_CATEGORY_UNCHARTED,
    M::GAME_CATEGORY_FACTOR, M::GAME_CATEGORY_CARRIER, M::GAME_CATEGORY_SHOP,
    M::GAME_CATEGORY_CONSUME_REWARD, M::GAME_CATEGORY_WAR_DECLARE, M::GAME_CATEGORY_WAR,
    M::GAME_CATEGORY_WAR_PARTICIPATE, M::GAME_CATEGORY_KUAFU, M::GAME_CATEGORY_PARTNER,
};
const char16_t* const kFull[] = {
    M::GAME_CATEGORY_BOSS, M::GAME_CATEGORY_POPULARL, M::GAME_CATEGORY_GOLDEN_BOAT,
    M::GAME_CATEGORY_CORPS_BID, M::GAME_CATEGORY_CORPS, M::GAME_CATEGORY_STORY,
};

}  // namespace

WorldGameActivityManager::WorldGameActivityManager(Token) { init(); }

void WorldGameActivityManager::init() { _main = model::MainModelLocator::getInstance()->main; }

// Stores value without looking at the list; a null value clears the property. Returns false, with
// nothing changed, for a category without a row.
bool WorldGameActivityManager::storeByCategory(MainVO& main, const rt::String& category, const WorldGame& value) {
    for (const auto& row : kProperties) {
        if (category == row.category) {
            row.store(main, value);
            return true;
        }
    }
    return false;
}

// A game needs both something left and time left: left 500 with left_seconds 0 is not running, nor
// is left 0 with 60 seconds to go. Null counts as not running.
bool WorldGameActivityManager::isRunning(const WorldGame& vo) { return vo && vo->left > 0 && vo->left_seconds != 0; }

// Gives the position of the first game of the category in list order, or -1 without a MainVO, a
// list or a match. The position holds only until the list changes, so callers use it at once.
int WorldGameActivityManager::indexOfCategory(const rt::String& category) const {
    auto map = _main ? _main->worldGameHashMap() : nullptr;
    if (!map) return -1;
    const int n = map->length();
    for (int i = 0; i < n; ++i) {
        auto vo = map->getValueByIndex(i).as<WorldGameVO>();
        if (vo && vo->category == category) return i;
    }
    return -1;
}

WorldGame WorldGameActivityManager::getWorldGameVOByCategory(const rt::String& category) const {
    const int i = indexOfCategory(category);
    // An index of 0 or more proves that _main and its list exist, so neither is checked again.
    return i < 0 ? nullptr : _main->worldGameHashMap()->getValueByIndex(i).as<WorldGameVO>();
}

// Returns whether the game is running, but stores it either way: a game that has ended still goes
// into its property, and a category no longer listed sets its property to null.
bool WorldGameActivityManager::checkWorldGameStart(const rt::String& category) {
    WorldGame vo = getWorldGameVOByCategory(category);
    if (_main) {
        for (const auto& row : kProperties) {
            if (category == row.category) row.store(*_main, vo);
        }
    }
    if (category == GAME_CATEGORY_BOSS) {
        // A listed boss game refreshes the boss record but leaves its stage values alone; without
        // one the record is dropped, so no view keeps showing an old boss.
        if (vo) storeBossOf(*vo, BossValues::Schedule);
        else if (const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO) battle->bossVO(nullptr);
    }
    return vo && vo->category == category && isRunning(vo);
}

void WorldGameActivityManager::storeBossOf(const WorldGameVO& game, BossValues values) {
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    if (!battle) return;
    // A new object either way: the boss views redraw on the bindable's change.
    const auto held = battle->bossVO();
    // The held record is the player's in this game only: a new game of the same boss (another
    // game_id) starts from no rank, damage, stages claimed or buff. An id of 0 on either side
    // names no game, and takes the held record as the game's.
    const bool sameGame = held && held->boss_id == game.target_id &&
                          (held->game_id == 0 || game.game_id == 0 || held->game_id == game.game_id);
    // Copying the held record keeps the player's own values through a refresh. With equal boss
    // ids, a held game_id of 7 and a new one of 8 start a fresh record, while 7 and 0 count as the
    // same game.
    auto boss = sameGame ? rt::make<vo::boss::BossVO>(*held) : rt::make<vo::boss::BossVO>();
    // An id of 0 does not overwrite a known one; otherwise the next refresh could no longer tell a
    // new game of the same boss from this one.
    if (game.game_id != 0) boss->game_id = game.game_id;
    boss->life = game.left;
    boss->total_life = game.capacity;
    boss->left_seconds = game.left_seconds;
    boss->boss_id = game.target_id;
    boss->level = game.level;
    boss->harbor_id = game.harbor_id;
    // With Schedule the stage and the stage map stay as they were in the copied record, or at
    // their initial values in a fresh one.
    if (values == BossValues::WithStages) {
        boss->stage = game.stage;
        // The game's own stage map.
        if (game.stages) boss->stages = game.stages;
    }
    battle->bossVO(boss);
}

// The results of the checks are ignored; the calls are made for what they store. Without flag, the
// properties of the boss, popular, golden boat, guild and story games, and the boss record, keep
// their earlier values.
void WorldGameActivityManager::initWorldGameHandler(bool flag) {
    for (auto category : kAlways) checkWorldGameStart(category);
    if (!flag) return;
    for (auto category : kFull) checkWorldGameStart(category);
}

// The first running game in list order wins. A golden boat game is passed over, so null can come
// back while one is running.
WorldGame WorldGameActivityManager::getWorldGameVOInStart() const {
    auto map = _main ? _main->worldGameHashMap() : nullptr;
    if (!map) return nullptr;
    const int n = map->length();
    for (int i = 0; i < n; ++i) {
        auto vo = map->getValueByIndex(i).as<WorldGameVO>();
        if (isRunning(vo) && vo->category != GAME_CATEGORY_GOLDEN_BOAT) return vo;
    }
    return nullptr;
}

void WorldGameActivityManager::endWorldGameVOByCategory(const rt::String& category) {
    // The game stays in the list but no longer counts as running; removeWorldGameByCategory is
    // what takes it out.
    if (auto vo = getWorldGameVOByCategory(category)) vo->left_seconds = 0;
}

// Removes the first match only and leaves the category's MainVO property as it is; clearing that
// is up to the caller or the next start check.
void WorldGameActivityManager::removeWorldGameByCategory(const rt::String& category) {
    const int i = indexOfCategory(category);
    // Through the key as well, so that a lookup by game_id no longer finds the removed game.
    if (i >= 0) _main->worldGameHashMap()->removeByIndex(i);
}

// Tells whether the category has the longest time left among the four compared here; a missing
// game counts as 0. Ties are true for each side: with reputation 300, force 120, invest 300 and no
// arena, reputation and invest give true, force and arena false. With none of the four present,
// all of them give true. Other categories give false.
bool WorldGameActivityManager::checkMaxTime(const rt::String& category) const {
    auto seconds = [](const WorldGame& vo) { return vo ? vo->left_seconds : 0u; };
    if (!_main) return false;
    const std::uint32_t reputation = seconds(_main->reputationWorldGameSimpleVO());
    const std::uint32_t force = seconds(_main->forceWorldGameSimpleVO());
    const std::uint32_t invest = seconds(_main->investWorldGameSimpleVO());
    const std::uint32_t arena = seconds(_main->arenaWorldGameSimpleVO());
    const std::uint32_t m = std::max({reputation, force, invest, arena});
    if (category == GAME_CATEGORY_REPUTATION) return reputation == m;
    if (category == GAME_CATEGORY_FORCE) return force == m;
    if (category == GAME_CATEGORY_INVEST) return invest == m;
    if (category == GAME_CATEGORY_ARENA) return arena == m;
    return false;
}

// Looks for the golden boat game's target ship among the player's ships. A match also sets
// is_goldship_exists in the main model; no path here sets it back to false.
bool WorldGameActivityManager::isHasGoldenBoat() {
    if (!_main) return false;
    auto boat = _main->goldenBoatWorldGameSimpleVO();
    auto ships = _main->ships();
    if (!boat || boat->target_id == 0 || !ships || ships->length() == 0) return false;
    const int n = ships->length();
    for (int i = 0; i < n; ++i) {
        auto ship = ships->getValueByIndex(i).as<vo::shipyard::ShipSimpleVO>();
        if (ship && ship->ship_id == boat->target_id) {
            model::MainModelLocator::getInstance()->is_goldship_exists = true;
            return true;
        }
    }
    return false;
}

void WorldGameActivityManager::onSceneChange(std::uint32_t scene) {
    // Recorded before the HUD check, so scenes entered without a HUD are in the list too.
    _scenes.push_back(scene);
    if (!Common::hasUi()) return;
    const auto& ui = Common::ui();
    auto gameUI = ui->iGameUI();
    // The boss displays are first switched on for every scene, then narrowed down below according
    // to the scene and the state of the boss.
    if (gameUI) gameUI->setBossBattleDisplay(true, true);
    if (auto harbour = ui->iMainHarbor()) harbour->setBossImgVisible(true);
    // Outside the city and the harbour the activity display and the boss display are hidden, and
    // the method ends before the golden boat, boss and popular games are looked up.
    if (scene != common::SceneName::MAIN_CITY && scene != common::SceneName::MAIN_HARBOR) {
        if (gameUI) {
            gameUI->hideWorldActivity();
            gameUI->setBossBattleDisplay(false, false);
        }
        return;
    }
    if (_main) {
        _main->goldenBoatWorldGameSimpleVO(getWorldGameVOByCategory(GAME_CATEGORY_GOLDEN_BOAT));
        _main->goldequipWorldGameSimpleVO(getWorldGameVOByCategory(GAME_CATEGORY_GOLDEN_BOAT));
    }
    if (!gameUI) return;

    const auto& bossModel = model::BossModelLocator::getInstance();
    WorldGame boss = getWorldGameVOByCategory(GAME_CATEGORY_BOSS);
    rt::Ref<vo::boss::BossVO> current =
        bossModel->bossBattleVO ? bossModel->bossBattleVO->bossVO() : nullptr;
    // Only the harbour scene can show the boss, and only while the boss model reports the boss's
    // harbour.
    const bool inBossHarbour = scene == common::SceneName::MAIN_HARBOR && bossModel->isBossHarbor();
    auto info = gameUI->bossInfo();
    // Either source is enough: the listed game with something left, or the boss record with life.
    // Time is not looked at here; bossLeftTime covers it in the next condition.
    const bool bossAlive = (boss && boss->category == GAME_CATEGORY_BOSS && boss->left > 0) ||
                           (current && current->life > 0);
    // With life 1200 and 30 seconds on the boss panel both flags are true. At 0 seconds, without a
    // panel or with the boss dead, the harbour keeps only the second flag; elsewhere both are
    // false.
    if (inBossHarbour && info && info->bossLeftTime() > 0 && bossAlive) {
        gameUI->setBossBattleDisplay(true, true);
    } else if (inBossHarbour) {
        gameUI->setBossBattleDisplay(false, true);
    } else {
        gameUI->setBossBattleDisplay(false, false);
    }

    WorldGame pop = getWorldGameVOByCategory(GAME_CATEGORY_POPULARL);
    if (pop && pop->category == GAME_CATEGORY_POPULARL && isRunning(pop)) {
        gameUI->showPopular();
    } else if (auto popular = gameUI->iPopular()) {
        // An existing popular display has to be hidden explicitly, as it may still be up from a
        // game that has since ended.
        popular->hide();
    }
}

void WorldGameActivityManager::initIConHandler(const rt::Ref<rt::MovieClip>& obj, const WorldGame& value) {
    // icon_url only decides whether an icon is set at all; the symbol drawn is the one of
    // ACTIVITY_ICON_URL for every game.
    if (!value || !value->info || value->info->icon_url.isEmpty() || !obj) return;
    // A catalogue without the activity symbol leaves the clip as it is.
    const auto icon = assets::Symbols::create<rt::DisplayObject>(ACTIVITY_ICON_URL);
    if (!icon) return;
    obj->removeChildren();
    obj->addChild(icon);
}

// The start text is cut down to the game's own markup before it goes to the marquee and the chat.
// A null game or one without info announces nothing, so the callers pass their property unchecked.
// Whether the game is running is not tested.
void WorldGameActivityManager::announce(const WorldGame& vo) {
    if (vo && vo->info) SystemManager::getInstance()->addTextGo(SystemManager::serverText(vo->info->start_text));
}

void WorldGameActivityManager::notifyWorldGame() {
    // This property holds the popular game, as the table above stores it.
    if (_main) announce(_main->currentWorldGameSimpleVO());
}

void WorldGameActivityManager::notifyGoldenBoatGame() {
    // A player who already has the boat gets no announcement. Without a golden boat game the
    // ownership check is false, and announce then ignores the null.
    if (!_main || isHasGoldenBoat()) return;
    announce(_main->goldenBoatWorldGameSimpleVO());
}

void WorldGameActivityManager::notifyGuildBattleGame(const rt::String& category) {
    if (!_main) return;
    // Every category other than the bid one selects the guild battle game.
    announce(category == GAME_CATEGORY_CORPS_BID ? _main->guildBidWorldGameSimpleVO() : _main->guildWorldGameSimpleVO());
}

void WorldGameActivityManager::notifyStoryActivity() {
    // The story property is filled by a full check or a start check of its own category, so before
    // either there may be nothing to announce.
    if (_main) announce(_main->storyActivityWorldGameSimpleVO());
}

}  // namespace game::utils
