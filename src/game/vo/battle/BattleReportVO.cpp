/*
 * Parses a whole battle report and keeps the latest one in a shared slot. getInstanceByObject
 * reads the plain fields, then hands the outcome, the opening state, the rounds and the dialogue
 * to their own parsers, and stores the finished tree in CURRENT_BATTLE_DATA as its last step
 * before returning it.
 */
#include "game/vo/battle/BattleReportVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/battle/BattleRoundVO.h"
#include "rt/Array.h"
#include "rt/Singletons.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleReportVO, "game.vo.battle.BattleReportVO") {
    c.var(u"is_chest_protected", &BattleReportVO::is_chest_protected)
        .var(u"battle_loss_rate", &BattleReportVO::battle_loss_rate)
        .var(u"isRaiderBattle", &BattleReportVO::isRaiderBattle)
        .var(u"is_allow_skip", &BattleReportVO::is_allow_skip)
        .var(u"version", &BattleReportVO::version)
        .var(u"scene", &BattleReportVO::scene)
        .var(u"scene_bg", &BattleReportVO::scene_bg)
        .var(u"type", &BattleReportVO::type)
        GAME_REGISTER_BINDABLE(original)
        GAME_REGISTER_BINDABLE(result)
        .var(u"battles", &BattleReportVO::battles)
        .var(u"reportUrl", &BattleReportVO::reportUrl)
        .var(u"reportFID", &BattleReportVO::reportFID)
        .var(u"dialogs", &BattleReportVO::dialogs)
        .getter(u"isStoryBoss", &BattleReportVO::isStoryBoss)
        .getter(u"isBossBattle", &BattleReportVO::isBossBattle)
        .getter(u"isArenaBattle", &BattleReportVO::isArenaBattle)
        .getter(u"isCorsair", &BattleReportVO::isCorsair)
        .getter(u"isChallenge", &BattleReportVO::isChallenge)
        .constructible();
}

BattleReportVO::BattleReportVO() : battles(rt::make<rt::Array>()), dialogs(rt::make<rt::Array>()) {}

namespace {
// Gives the shared reference a type of its own, by which the singleton registry is asked for it.
struct CurrentBattle {
    rt::Ref<BattleReportVO> report;
};
}  // namespace

// Returns the slot itself and not a copy, so a caller can replace the current report as well as
// read it. The factory makes a holder whose report is still null.
rt::Ref<BattleReportVO>& BattleReportVO::CURRENT_BATTLE_DATA() {
    return rt::Singletons::instance<CurrentBattle>([] { return rt::make<CurrentBattle>(); })->report;
}

rt::Ref<BattleReportVO> BattleReportVO::getInstanceByObject(const rt::Value& value, bool is_allow_skip) {
    VOUtil::readByHand<BattleReportVO>(value);
    using P = BattleKeyPath;
    const P path;
    const rt::DynObject& o = P::object(value, path);
    auto vo = rt::make<BattleReportVO>();
    vo->type = P::text(o, u"type");
    vo->is_allow_skip = is_allow_skip;
    vo->version = P::text(o, u"version");
    vo->scene = P::text(o, u"scene");
    // Tested first so that a missing key keeps the default empty string; type above is read
    // without such a test and becomes null when its key is missing.
    if (P::has(o, u"scene_bg")) vo->scene_bg = P::text(o, u"scene_bg");
    vo->battle_loss_rate = P::whole(o, u"battle_loss_rate");
    vo->reportUrl = P::text(o, u"reportUrl");
    // result and original are bindable, so they are set by a call and not by plain assignment.
    // Either stays unset when its key yields no value.
    if (const rt::Value* result = P::peek(o, u"result")) vo->result(BattleResultVO::read(*result, path.key(u"result")));
    if (const rt::Value* original = P::peek(o, u"original"))
        vo->original(BattleOriginalVO::read(*original, path.key(u"original")));
    P::list(o, u"battles", path, *vo->battles, &BattleRoundVO::read);
    P::list(o, u"dialogs", path, *vo->dialogs, &P::copy<BattleDialogVO>);
    // This has to stay after the last parser: moved up, it would publish a half-filled report
    // whenever a later key fails.
    CURRENT_BATTLE_DATA() = vo;
    return vo;
}

}  // namespace game::vo::battle
