#pragma once
// A battle report: the server's record of one battle, which the client plays back. The report
// owns its whole tree (sides and ships at the start, rounds with their attacks, targets, ship
// states and dialogue, the outcome); no node refers to its parent. Bindable: views follow
// `original` and `result`.
#include <cstdint>

#include "game/utils/bind/Data.h"
#include "rt/Forward.h"

namespace game::vo::battle {

class BattleOriginalVO;
class BattleResultVO;

class BattleReportVO : public game::utils::bind::Data {
    RT_CLASS(BattleReportVO, game::utils::bind::Data)
public:
    // The report starts empty: no rounds, no dialogue, no sides, no result; skippable.
    BattleReportVO();

    // The chest protection flag of the request that fetched the report (set by the fetch).
    bool is_chest_protected = false;
    std::uint32_t battle_loss_rate = 0;
    // A story raider battle (set by the story campaign's raider request after parsing).
    bool isRaiderBattle = false;
    // The player may skip the playback: the parser's second argument, never the report's own key.
    bool is_allow_skip = true;
    // The report format version.
    rt::String version;
    // Background names joined by "|".
    rt::String scene;
    // Background variant; "" for none.
    rt::String scene_bg = u"";
    // The kind of battle (the *_TYPE constants); null when the report has none.
    rt::String type = u"";
    // The rounds in playing order (BattleRoundVO).
    rt::Ref<rt::Array> battles;
    // The report's link, offered by the result view's copy-link button.
    rt::String reportUrl;
    // The report id the report was fetched by (set by the fetch).
    rt::String reportFID;
    // The dialogue before the first round (BattleDialogVO).
    rt::Ref<rt::Array> dialogs;

    GAME_BINDABLE(rt::Ref<BattleOriginalVO>, original);
    GAME_BINDABLE(rt::Ref<BattleResultVO>, result);

    static constexpr const char16_t* BOSS_TYPE = u"BOSS";
    static constexpr const char16_t* ARENA_TYPE = u"ARENA";
    static constexpr const char16_t* CG_TYPE = u"CG";
    static constexpr const char16_t* CORSAIR = u"CORSAIR";
    static constexpr const char16_t* CHALLENGE = u"CHALLENGE";
    static constexpr const char16_t* STORY_BOSS = u"STORY_BOSS";

    bool isChallenge() const { return type == CHALLENGE; }
    bool isCorsair() const { return type == CORSAIR; }
    bool isArenaBattle() const { return type == ARENA_TYPE; }
    bool isBossBattle() const { return type == BOSS_TYPE; }
    bool isStoryBoss() const { return type == STORY_BOSS; }

    // The report parsed last (null until the first parse; reset with the registries).
    static rt::Ref<BattleReportVO>& CURRENT_BATTLE_DATA();
    // The whole report from the server's report object, which also becomes CURRENT_BATTLE_DATA.
    // A report that does not parse (no object; a list key missing or holding no list; a null
    // where an object is read) raises an rt::Error naming the key path, returns no partial
    // report and leaves CURRENT_BATTLE_DATA as it was.
    static rt::Ref<BattleReportVO> getInstanceByObject(const rt::Value& value, bool is_allow_skip);
};

}  // namespace game::vo::battle
