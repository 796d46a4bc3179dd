#pragma once
// The schedule of world activities (world games): their categories, the lookups in the main
// model's worldGameHashMap, the start check that copies each category's world game into its own
// MainVO property, the HUD's boss and popular-harbour displays on a scene change, and the start
// announcements. Every decision reads the current list and the MainVO properties; onSceneChange
// also keeps the scene ids it was told of, in order (scenes()).
#include <cstdint>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class WorldGameActivityManager : public rt::Object, public rt::Singleton<WorldGameActivityManager> {
    RT_CLASS(WorldGameActivityManager, rt::Object)
public:
    explicit WorldGameActivityManager(Token);

    static constexpr const char16_t* GAME_CATEGORY_NORMAL = u"GAME_CATEGORY_NORMAL";
    static constexpr const char16_t* GAME_CATEGORY_POPULARL = u"GAME_CATEGORY_POPULAR";
    static constexpr const char16_t* GAME_CATEGORY_BOSS = u"GAME_CATEGORY_BOSS";
    static constexpr const char16_t* GAME_CATEGORY_GOLDEN_BOAT = u"GAME_CATEGORY_GOLDEN_BOAT";
    static constexpr const char16_t* GAME_CATEGORY_CORPS = u"GAME_CATEGORY_CORPS";
    static constexpr const char16_t* GAME_CATEGORY_CORPS_BID = u"GAME_CATEGORY_CORPS_BID";
    static constexpr const char16_t* GAME_CATEGORY_NEW_SERVE = u"GAME_CATEGORY_NORMAL";
    static constexpr const char16_t* GAME_CATEGORY_STORY = u"GAME_CATEGORY_STORY";
    static constexpr const char16_t* GAME_CATEGORY_REPUTATION = u"GAME_CATEGORY_REPUTATION";
    static constexpr const char16_t* GAME_CATEGORY_FORCE = u"GAME_CATEGORY_FORCE";
    static constexpr const char16_t* GAME_CATEGORY_INVEST = u"GAME_CATEGORY_INVEST";
    static constexpr const char16_t* GAME_CATEGORY_ARENA = u"GAME_CATEGORY_ARENA";
    static constexpr const char16_t* GAME_CATEGORY_CHEST = u"GAME_CATEGORY_CHEST";
    static constexpr const char16_t* GAME_CATEGORY_FACTOR = u"GAME_CATEGORY_FACTOR";
    static constexpr const char16_t* GAME_CATEGORY_CARRIER = u"GAME_CATEGORY_CARRIER";
    static constexpr const char16_t* GAME_CATEGORY_SHOP = u"GAME_CATEGORY_SHOP";
    static constexpr const char16_t* GAME_CATEGORY_CONSUME_REWARD = u"GAME_CATEGORY_CONSUME_REWARD";
    static constexpr const char16_t* GAME_CATEGORY_WAR_DECLARE = u"GAME_CATEGORY_WAR_DECLARE";
    static constexpr const char16_t* GAME_CATEGORY_WAR = u"GAME_CATEGORY_WAR";
    static constexpr const char16_t* GAME_CATEGORY_WAR_PARTICIPATE = u"GAME_CATEGORY_WAR_PARTICIPATE";
    static constexpr const char16_t* GAME_CATEGORY_KUAFU = u"GAME_CATEGORY_KUAFU";
    static constexpr const char16_t* GAME_CATEGORY_UNCHARTED = u"GAME_CATEGORY_UNCHARTED";
    static constexpr const char16_t* GAME_CATEGORY_PARTNER = u"GAME_CATEGORY_PARTNER";

    // The cross-server contest's steps.
    static constexpr std::int32_t KUAFU_STEP_END = 0;
    static constexpr std::int32_t KUAFU_STEP_SIGNUP = 1;
    static constexpr std::int32_t KUAFU_STEP_PLAYOFFS = 2;
    static constexpr std::int32_t KUAFU_STEP_16TO8_PREPARE = 3;
    static constexpr std::int32_t KUAFU_STEP_16TO8 = 4;
    static constexpr std::int32_t KUAFU_STEP_8TO4_PREPARE = 5;
    static constexpr std::int32_t KUAFU_STEP_8TO4 = 6;
    static constexpr std::int32_t KUAFU_STEP_4TO2_PREPARE = 7;
    static constexpr std::int32_t KUAFU_STEP_4TO2 = 8;
    static constexpr std::int32_t KUAFU_STEP_FINALS_PREPARE = 9;
    static constexpr std::int32_t KUAFU_STEP_FINALS = 10;
    static constexpr std::int32_t KUAFU_STEP_BILLBOARD = 11;

    // The generic activity symbol of the skin libraries.
    static constexpr const char16_t* ACTIVITY_ICON_URL = u"skin.topLink.activity1";

    // The HUD's boss and popular-harbour displays for the new scene (a missing HUD, harbour
    // view or panel is skipped).
    void onSceneChange(std::uint32_t scene);
    // The start check of every category; the boss, popular, golden-boat, guild-bid, guild and
    // story categories only when flag is true.
    void initWorldGameHandler(bool flag = true);
    // Stores the category's world game (or null) in its MainVO property; whether it runs.
    bool checkWorldGameStart(const rt::String& category);
    // The first running world game that is not the golden boat's, or null.
    rt::Ref<vo::main::WorldGameVO> getWorldGameVOInStart() const;
    // The first world game of the category in list order, or null.
    rt::Ref<vo::main::WorldGameVO> getWorldGameVOByCategory(const rt::String& category) const;
    // The first world game of the category no longer runs (left_seconds 0).
    void endWorldGameVOByCategory(const rt::String& category);
    // Removes the first world game of the category from the list and from its key index.
    void removeWorldGameByCategory(const rt::String& category);
    void notifyWorldGame();
    void notifyGoldenBoatGame();
    bool isHasGoldenBoat();
    // Announces the guild battle's world game: the bidding's for GAME_CATEGORY_CORPS_BID, the
    // battle's otherwise.
    void notifyGuildBattleGame(const rt::String& category = GAME_CATEGORY_CORPS);
    void notifyStoryActivity();
    // Whether the category is one of the four operation contests with the most time left.
    bool checkMaxTime(const rt::String& category) const;
    // Puts the generic activity symbol into obj when value has an icon.
    void initIConHandler(const rt::Ref<rt::MovieClip>& obj, const rt::Ref<vo::main::WorldGameVO>& value);

    // The scene ids onSceneChange was told of, in order.
    const std::vector<std::uint32_t>& scenes() const { return _scenes; }

    // Whether the world game runs: left above 0 and left_seconds not 0.
    static bool isRunning(const rt::Ref<vo::main::WorldGameVO>& vo);
    // What a boss world game gives the boss: the start check's life, total life, seconds, boss,
    // level and harbour; a refresh of the game ("assistant/game") also its stage and stages.
    enum class BossValues { Schedule, WithStages };
    // Stores the boss of a boss world game as the boss model's boss: a copy of the held boss when
    // the game is the held boss's game (its target_id is the held boss_id, and its game_id the
    // held game_id, or either is 0), so that what the game does not carry (the player's rank and
    // damage, the buff, the start check's stages) stays; else a new boss (a new game of the same
    // boss starts a fresh record). The game's values and its game_id are set on it. Nothing
    // without the boss model's battle.
    static void storeBossOf(const vo::main::WorldGameVO& game, BossValues values);
    // Sets the MainVO property that holds category's world game; false for a category without
    // one.
    static bool storeByCategory(vo::main::MainVO& main, const rt::String& category,
                                const rt::Ref<vo::main::WorldGameVO>& value);

private:
    void init();
    // Shows a world game's start text in the marquee and as a broadcast chat line.
    void announce(const rt::Ref<vo::main::WorldGameVO>& vo);
    int indexOfCategory(const rt::String& category) const;

    rt::Ref<vo::main::MainVO> _main;
    std::vector<std::uint32_t> _scenes;
};

}  // namespace game::utils
