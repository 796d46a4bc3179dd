/*
 * Takes a single refreshed game from a reply and puts it in two places of the main model: the map
 * of all world games and, where the category has one, a property of its own. storeGame first
 * removes the game held for that category, then adds the new one and looks the category up in
 * kRows. A boss game also updates the boss values and sends a notification.
 */
#include "game/commands/assistent/AssistentGetGameByIdCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"

namespace game::commands::assistent {

namespace {

using vo::main::MainVO;
using vo::main::WorldGameVO;
using M = utils::WorldGameActivityManager;

// The main model's property of each category, first match wins. The uncharted, cross-server,
// partner and ordinary games have none: they are kept in the map only.
struct Row {
    const char16_t* category;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*store)(MainVO&, const rt::Ref<WorldGameVO>&);
};
// cat is looked up in WorldGameActivityManager and prop is the MainVO setter to call, so a new
// category with a property needs just one more row.
#define GAME_REFRESH_ROW(cat, prop) {M::cat, [](MainVO& m, const rt::Ref<WorldGameVO>& v) { m.prop(v); }}
const Row kRows[] = {
    GAME_REFRESH_ROW(GAME_CATEGORY_BOSS, bossWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_POPULARL, currentWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_CORPS_BID, guildBidWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_CORPS, guildWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_GOLDEN_BOAT, goldenBoatWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_STORY, storyActivityWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_REPUTATION, reputationWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_FORCE, forceWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_INVEST, investWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_ARENA, arenaWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_CHEST, chestWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_FACTOR, factorWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_CARRIER, carrierWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_SHOP, shopWorldGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_CONSUME_REWARD, consumeRewardGameSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_WAR_DECLARE, warDeclareSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_WAR, warSimpleVO),
    GAME_REFRESH_ROW(GAME_CATEGORY_WAR_PARTICIPATE, warParticipateWorldGameSimpleVO),
};
#undef GAME_REFRESH_ROW

// The game in the place of its category's stored one, and on its property.
void storeGame(const rt::Ref<WorldGameVO>& game) {
    // The category decides both which game is replaced and which property is set, so a game
    // without one cannot be placed.
    if (!game || game->category.isEmpty()) {
        utils::Log::print(u"AssistentGetGameByIdCommand", u"game without a category; skipped");
        return;
    }
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main) return;
    auto map = main->worldGameHashMap();
    if (map) {
        const int n = map->length();
        for (int i = 0; i < n; ++i) {
            auto stored = map->getValueByIndex(i).as<WorldGameVO>();
            // Searched by category because the new game may have another id: with game 7 stored
            // and game 9 arriving in the same category, adding alone would leave both.
            if (stored && stored->category == game->category) {
                map->removeByKey(rt::Value(stored->game_id));
                // The removal makes n and the indexes out of date, so the loop must not go on.
                break;
            }
        }
    } else {
        // The first game can arrive before there is a map; the new map is handed to the model and
        // then filled through the same reference.
        map = rt::make<utils::HashMap>();
        main->worldGameHashMap(map);
    }
    map->add(rt::Value(game));
    for (const Row& row : kRows) {
        if (game->category != row.category) continue;
        row.store(*main, game);
        // The notification comes last, when the map, the property and the boss values already hold
        // the new game.
        if (game->category == M::GAME_CATEGORY_BOSS) {
            M::storeBossOf(*game, M::BossValues::WithStages);
            utils::SystemManager::getInstance()->bossAppearNotify();
        }
        break;
    }
}

}  // namespace

// The reply is checked as a record before a WorldGameVO is made from it, so storeGame only has to
// test for a missing category.
void AssistentGetGameByIdCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A game that is no world game record is refused (logged): the stored games stay.
    common::readReply(u"AssistentGetGameByIdCommand", {RECORD.actionText(), data}, u"game",
                      common::ReplyShape::of(common::WORLD_GAME),
                      [](const rt::Value& object) { storeGame(WorldGameVO::getInstanceByObject(object)); });
}

}  // namespace game::commands::assistent
