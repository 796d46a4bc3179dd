#pragma once
// The battle model: what the playback views share across a battle and across battles. It holds
// the report being played, the skill animation table of the fight layout, the player's
// battle-effect switch (kept in the local store), the opener's callback for leaving a battle,
// the playback timing table of the chosen speed and the arithmetic of the two formation grids.
// It also turns a report into the playback action list and queues the report's assets
// (analysis), and does the work of leaving a battle (exitfight).
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class FightModelLocator : public rt::Object, public rt::Singleton<FightModelLocator> {
    RT_CLASS(FightModelLocator, rt::Object)
public:
    // Local store module and key of the battle-effect switch.
    static constexpr const char16_t* STORE_MODULE = u"fight";
    static constexpr const char16_t* STORE_KEY = u"isCloseEffbtn";
    // The store user when no user id is known yet (the global user id is left as it is).
    static constexpr const char16_t* STORE_FALLBACK_UID = u"000";

    explicit FightModelLocator(Token);
    void onCreated(Token) { init(); }

    // One-shot callback of the battle's opener, run and cleared by exitfight.
    std::function<void()> exitFightFun;
    // Created empty; kept for the views.
    rt::Ref<rt::Dictionary> raiderDict;
    // The report being played.
    rt::Ref<vo::battle::BattleReportVO> battleReportData;
    double shipScale = 1;

    // Tween durations in seconds, one per playback step (values per speed: changeSpeed).
    double time101 = 0, time201 = 0, time202 = 0, time302 = 0, time303 = 0, time401 = 0, time405 = 0,
           time406 = 0, time407 = 0, time408 = 0, time501 = 0, time502 = 0, time503 = 0, time504 = 0,
           time505 = 0, time506 = 0, time601 = 0, time602 = 0, time701 = 0;
    // Cannon-ball speed: display units per second.
    double ballSpeed = 0;
    double captainTime = 0;
    double storyBossTime = 0;

    // The battle-effect switch; the setter stores the value first.
    bool isCloseEffect() const { return _isCloseEffect; }
    void isCloseEffect(bool value);

    // 1: normal speed; any other value: fast speed.
    void changeSpeed(std::int32_t speedType = 1);
    // Rebuilds the skill table from a "skills" element; null leaves the table as it is.
    void setFightSkillDict(const rt::Ref<rt::XML>& xml);
    // The animation of a skill name, or null.
    rt::Ref<vo::fight::FightSkillVO> getFightSkillVO(const rt::String& name) const;

    // Formation slots: 1..9 on one side, 101..109 on the other, rows of three.
    std::uint32_t getCenterSlot(std::uint32_t slot) const;
    std::uint32_t getRowSlot(std::uint32_t slot) const;
    std::uint32_t getLineSlot(std::uint32_t slot) const;

    // ---- report analysis ----
    // The ordered playback actions of a report (empty without a report).
    rt::Ref<rt::Array> getActionData(const rt::Ref<vo::battle::BattleReportVO>& battleReportVO);
    // The result movie seen from the player, or null without a role or a report.
    rt::Ref<vo::battle::BattleMovieVO> getMovie(const rt::Ref<vo::battle::BattleReportVO>& battleReportVO);
    // Queues every asset the report needs on the resource queue (nothing without a report).
    // Names from the report that would become part of an asset URL are accepted only when made
    // of [A-Za-z0-9_]; any other is refused and logged.
    void analysisFightResource(const rt::Ref<vo::battle::BattleReportVO>& battleReport);
    // Queues the effects every battle uses.
    void analysisNormalFight();
    // A plain-text dump of an action list.
    rt::String getString(const rt::Ref<rt::Array>& value);

    // ---- leaving a battle ----
    void exitfight();

    // Is the name safe as a part of an asset URL (non-empty, only [A-Za-z0-9_])?
    static bool isSafeAssetName(const rt::String& name);
    // Is the picture key from a report (a head, a captain: "portraits/55/ch_anna") safe as a
    // part of a URL: non-empty segments of [A-Za-z0-9_] between single "/"?
    static bool isSafePictureKey(const rt::String& key);

private:
    void init();
    rt::String storeUid() const;
    rt::String storeServer() const;
    void queue(const rt::String& group, const rt::String& name, const rt::String& url, const rt::String& type);
    void analysisFightEffect(const rt::Ref<rt::Array>& actions);
    void analysisFightSkill(const rt::Ref<rt::Array>& actions);
    void analysisFightState(const rt::Ref<rt::Array>& actions);
    void analysisFightBgs(const rt::Ref<vo::battle::BattleReportVO>& report);
    void analysisFightUnits(const rt::Ref<vo::battle::BattleReportVO>& report);
    void queueSkill(const rt::Ref<vo::fight::FightSkillVO>& skill);

    std::unordered_map<rt::String, rt::Ref<vo::fight::FightSkillVO>> _fightSkillDict;
    bool _isCloseEffect = false;
};

}  // namespace game::model
