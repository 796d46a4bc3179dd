/*
 * Prepares battle reports for playback and finishes up when a battle is left. init restores the
 * effect switch from the local store and fills the skill table from the fight layout.
 * getActionData flattens a report into one ordered play list; analysisFightResource walks that
 * list and the report and queues the pictures and classes they call for, checking names from the
 * data before they become part of an address. changeSpeed sets the playback timings. exitfight
 * applies the boss and story replies held back during the battle, so it belongs after playback.
 */
#include "game/model/FightModelLocator.h"

#include <exception>

#include "com/norrik/utils/MyObjectUtils.h"
#include "com/norrik/utils/MyString.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/commands/story/StoryAttackCommand.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/fight/IFight.h"
#include "game/net/ResultManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/battle/BattleChangeRoundVO.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerResultVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundLineUpVO.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleRoundVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Timing.h"
#include "rt/XML.h"

namespace game::model {

using common::Common;
using common::CommonNew;
using common::Constants;
using utils::ImgUrlUtil;
using utils::Log;
using utils::SharedObjectManager;
using namespace vo::battle;
using vo::fight::FightSkillVO;
using com::norrik::utils::MyObjectUtils;
using com::norrik::utils::MyString;

RT_DEFINE_CLASS(FightModelLocator, "game.model.FightModelLocator") {}

FightModelLocator::FightModelLocator(Token) {}

// The global user id stays as the sign-in left it; the store alone falls back to "000".
rt::String FightModelLocator::storeUid() const {
    const rt::String& uid = Common::uid();
    return uid.isEmpty() ? rt::String(STORE_FALLBACK_UID) : uid;
}

// The store of the current server; before sign-in the server's host alone names it.
rt::String FightModelLocator::storeServer() const {
    rt::String key = Common::sharedObjectKey();
    return key.isEmpty() ? Common::shareObjectKeyWithoutUID() : key;
}

void FightModelLocator::init() {
    // Sets the timings to normal speed, so they have values before a battle asks for them.
    changeSpeed(1);
    battleReportData = rt::make<BattleReportVO>();
    try {
        rt::Value stored = SharedObjectManager::read(storeServer(), storeUid(), STORE_MODULE, STORE_KEY);
        if (stored.isNullish()) {
            // The first run stores the default, so later runs find a value. A failing write ends
            // in the same catch as a failing read.
            SharedObjectManager::write(storeServer(), storeUid(), STORE_MODULE, STORE_KEY, false);
            _isCloseEffect = false;
        } else {
            _isCloseEffect = rt::toBoolean(stored);
        }
    } catch (const std::exception& e) {
        // No usable store (no server chosen yet): the effects stay on for this run.
        Log::print(this, u"effect switch not readable", e);
        _isCloseEffect = false;
    }
    raiderDict = rt::make<rt::Dictionary>();
    // Without the fight layout (not installed yet) the table stays empty.
    if (const rt::Ref<rt::XML>& layout = Constants::UIC_FIGHT()) setFightSkillDict(layout->child(u"skills")->at(0));
}

void FightModelLocator::isCloseEffect(bool value) {
    try {
        SharedObjectManager::write(storeServer(), storeUid(), STORE_MODULE, STORE_KEY, value);
    } catch (const std::exception& e) {
        Log::print(this, u"effect switch not stored", e);
    }
    // Set after the attempt to store, whether or not it worked, so the player's choice holds at
    // least for this run.
    _isCloseEffect = value;
}

void FightModelLocator::changeSpeed(std::int32_t speedType) {
    // Only 1 means normal speed; any other value, 0 included, selects the fast set.
    const bool normal = speedType == 1;
    // Each pair is written out because the fast value is not always half the normal one: time503
    // goes from 0.36 to 0.2 and storyBossTime from 2.5 to 1.5. ballSpeed is a speed, not a
    // duration, so it doubles instead.
    auto pick = [normal](double a, double b) { return normal ? a : b; };
    time101 = pick(0.08, 0.04);
    time201 = pick(0.8, 0.4);
    time202 = pick(0.8, 0.4);
    time302 = pick(0.08, 0.04);
    time303 = pick(0.12, 0.06);
    time401 = pick(0.12, 0.06);
    time405 = pick(0.16, 0.08);
    time406 = pick(0.6, 0.3);
    time407 = pick(0.08, 0.04);
    time408 = pick(0.32, 0.16);
    time501 = pick(0.8, 0.4);
    time502 = pick(0.36, 0.18);
    time503 = pick(0.36, 0.2);
    time504 = pick(0.4, 0.2);
    time505 = pick(0.6, 0.3);
    time506 = pick(0.12, 0.06);
    time601 = pick(1.2, 0.6);
    time602 = pick(0.6, 0.3);
    time701 = pick(1.2, 0.6);
    ballSpeed = pick(600, 1200);
    captainTime = pick(3000, 1500);
    storyBossTime = pick(2.5, 1.5);
}

void FightModelLocator::setFightSkillDict(const rt::Ref<rt::XML>& xml) {
    if (!xml) return;
    // Two passes are needed: the sources are collected by name first, then each skill element is
    // linked to the source it names. Skills that name the same source share one FightSkillVO
    // object.
    std::unordered_map<rt::String, rt::Ref<FightSkillVO>> sources;
    // The list is held in a named reference because, before C++23, a temporary inside the range
    // expression could be destroyed before the loop runs.
    const rt::Ref<rt::XMLList> sourceElements = xml->child(u"skillsSource");
    for (const rt::Ref<rt::XML>& element : *sourceElements) {
        auto skill = rt::make<FightSkillVO>(element);
        sources[skill->name] = skill;
    }
    // Clearing here makes a second call replace the table instead of adding to it.
    _fightSkillDict.clear();
    const rt::Ref<rt::XMLList> skillElements = xml->child(u"skill");
    for (const rt::Ref<rt::XML>& element : *skillElements) {
        auto found = sources.find(element->attribute(u"source"));
        // A skill whose source is unknown is stored as null, so getFightSkillVO gives null for it
        // just as for an unknown name, and callers need one check.
        _fightSkillDict[element->attribute(u"name")] = found == sources.end() ? nullptr : found->second;
    }
}

rt::Ref<FightSkillVO> FightModelLocator::getFightSkillVO(const rt::String& name) const {
    auto found = _fightSkillDict.find(name);
    return found == _fightSkillDict.end() ? nullptr : found->second;
}

// Slots form two grids of nine cells, 1 to 9 and 101 to 109; 5 and 105 are their middle cells.
std::uint32_t FightModelLocator::getCenterSlot(std::uint32_t slot) const { return slot < 100 ? 5 : 105; }

std::uint32_t FightModelLocator::getRowSlot(std::uint32_t slot) const {
    const std::uint32_t base = slot >= 101 && slot <= 109 ? 100 : 0;
    const std::uint32_t cell = slot - base;
    // Slot 0 gives cell 0, and slot 100 or 110 keeps base 0 and so gives a cell above 9; such
    // slots yield 0, which is no valid slot.
    if (cell < 1 || cell > 9) return 0;
    // The integer division drops the place within the group of three. Slot 106 has base 100 and
    // cell 6: 5 / 3 = 1, 1 * 3 + 1 = 4, so the result is 104, the first slot of 104 to 106.
    return base + (cell - 1) / 3 * 3 + 1;
}

std::uint32_t FightModelLocator::getLineSlot(std::uint32_t slot) const {
    const std::uint32_t base = slot >= 101 && slot <= 109 ? 100 : 0;
    const std::uint32_t cell = slot - base;
    if (cell < 1 || cell > 9) return 0;
    // The remainder keeps the place within the group of three. Slot 106 has cell 6: 5 % 3 = 2,
    // plus 1 is 3, so the result is 103, the first of 103, 106 and 109.
    return base + (cell - 1) % 3 + 1;
}

// ---- report analysis -------------------------------------------------------------------

namespace {

// Appends the elements of a list (none for a missing list).
void appendAll(rt::Array& to, const rt::Ref<rt::Array>& list) {
    if (!list) return;
    for (const rt::Value& v : list->items()) to.push(v);
}

void appendAttack(rt::Array& to, const rt::Ref<BattleRoundAttackVO>& attack) {
    // The order is the play order: dialogs come before the attack, and the ship entries that
    // follow from it come after. The attack must not be null; both callers check it.
    appendAll(to, attack->dialogs);
    to.push(rt::Value(attack));
    appendAll(to, attack->ships);
}

rt::String num(double v) { return rt::numberToString(v); }

}  // namespace

rt::Ref<rt::Array> FightModelLocator::getActionData(const rt::Ref<BattleReportVO>& battleReportVO) {
    auto list = rt::make<rt::Array>();
    if (!battleReportVO) return list;  // no report: nothing to play
    appendAll(*list, battleReportVO->dialogs);
    // Starting at 0 means a first round numbered 0 gets no marker. Neighbouring entries with the
    // same number share one: rounds 1, 1, 2 give markers for 1 and 2.
    std::uint32_t current = 0;
    if (const rt::Ref<rt::Array>& rounds = battleReportVO->battles) {
        for (const rt::Value& v : rounds->items()) {
            auto round = v.as<BattleRoundVO>();
            if (!round) continue;
            if (round->round != current) {
                list->push(rt::Value(rt::make<BattleChangeRoundVO>(round->round)));
                current = round->round;
            }
            // Within a round the lineup's dialogs and effects play first, then the attack, then
            // the attacks in backs, each expanded in the same way.
            if (round->lineup) {
                appendAll(*list, round->lineup->dialogs);
                appendAll(*list, round->lineup->effects);
            }
            if (round->attack) appendAttack(*list, round->attack);
            if (round->backs) {
                for (const rt::Value& b : round->backs->items())
                    if (auto back = b.as<BattleRoundAttackVO>()) appendAttack(*list, back);
            }
        }
    }
    // The closing movie goes last; it is left out when the player's nickname is not known.
    if (auto movie = getMovie(battleReportVO)) list->push(rt::Value(movie));
    return list;
}

rt::Ref<BattleMovieVO> FightModelLocator::getMovie(const rt::Ref<BattleReportVO>& battleReportVO) {
    if (!battleReportVO) return nullptr;
    const rt::String nickname = MainModelLocator::getInstance()->roleNickname();
    // The outcome is judged by comparing nicknames, so without one there is nothing to show.
    if (nickname.isNull()) return nullptr;
    const rt::Ref<BattleResultVO>& result = battleReportVO->result();
    const rt::String winner = result ? result->winner : rt::String();
    rt::String className;
    // A report without a result reaches this branch too, since the winner is then a null string,
    // and counts as a draw.
    if (winner.isEmpty()) {
        className = BattleMovieVO::DRAW;
    } else {
        const rt::Ref<BattleOriginalVO>& original = battleReportVO->original();
        auto nameOf = [&](const rt::Ref<BattlePlayerVO>& p) { return p ? p->nickname : rt::String(); };
        const rt::String left = original ? nameOf(original->leftPlayer) : rt::String();
        const rt::String right = original ? nameOf(original->rightPlayer) : rt::String();
        // The player wins when the side bearing the nickname is the winning side. If the nickname
        // is on neither side, the outcome is LOST.
        const bool won = (nickname == left && winner == u"LEFT") || (nickname == right && winner == u"RIGHT");
        className = won ? BattleMovieVO::WIN : BattleMovieVO::LOST;
    }
    return rt::make<BattleMovieVO>(className);
}

bool FightModelLocator::isSafeAssetName(const rt::String& name) {
    if (name.isEmpty()) return false;
    // Dots, slashes, percent signs and spaces are all refused, so an accepted name stays a single
    // plain segment when it is put into an address.
    for (char16_t c : name.view()) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!ok) return false;
    }
    return true;
}

bool FightModelLocator::isSafePictureKey(const rt::String& key) {
    if (key.isEmpty()) return false;
    // Slashes may separate parts, but each part must pass on its own, so "a/../b" is refused
    // because of its dots.
    for (const rt::String& part : key.split(u"/"))
        if (!isSafeAssetName(part)) return false;
    return true;
}

void FightModelLocator::queue(const rt::String& group, const rt::String& name, const rt::String& url,
                              const rt::String& type) {
    const rt::Ref<common::interfaces::IResource>& res = CommonNew::res();
    if (!res) return;
    // The version stays an empty string when there is no configuration or it has no entry for the
    // group; the resource is queued all the same.
    rt::String version = u"";
    if (const rt::Ref<common::interfaces::IConfig>& config = CommonNew::config()) {
        if (auto entries = config->getResConfig(group)) version = entries->attribute(u"version");
    }
    res->addRes(name, url, type, version);
}

void FightModelLocator::analysisFightResource(const rt::Ref<BattleReportVO>& battleReport) {
    if (!battleReport) return;  // no report: no battle to load for
    // The play list is built once and shared by the three steps that look for effects, skills and
    // states; backgrounds and units come from the report itself.
    rt::Ref<rt::Array> actions = getActionData(battleReport);
    analysisFightEffect(actions);
    analysisFightSkill(actions);
    analysisFightState(actions);
    analysisFightBgs(battleReport);
    analysisFightUnits(battleReport);
}

void FightModelLocator::analysisNormalFight() {
    for (const char16_t* word : {u"ball", u"BattleBombard", u"BattleIsBombard"}) {
        const rt::String name = MyString::toFirstUpperCase(word);
        // These are queued in the fightState group although their address comes from
        // getFightEffect, unlike the states queued in analysisFightState.
        queue(u"fightState", name, ImgUrlUtil::getFightEffect(name), Constants::RES_TYPE_CLA);
    }
}

void FightModelLocator::analysisFightEffect(const rt::Ref<rt::Array>& actions) {
    auto effect = [this](const char16_t* word) {
        const rt::String name = MyString::toFirstUpperCase(word);
        queue(u"fightEffect", name, ImgUrlUtil::getFightEffect(name), Constants::RES_TYPE_CLA);
    };
    // Queued for any report, whether or not a ship is lost in it.
    effect(u"ShipDeath");
    // Nothing is deduplicated here: an effect is queued once for each attack or target that calls
    // for it.
    for (const rt::Value& v : actions->items()) {
        auto attack = v.as<BattleRoundAttackVO>();
        if (!attack) continue;
        if (!attack->magic.isEmpty()) effect(u"Skill");
        if (attack->type == u"CRIT") effect(u"BaoJi");
        if (attack->targets) {
            for (const rt::Value& t : attack->targets->items()) {
                auto target = t.as<BattleRoundTargetVO>();
                if (target && target->hit == u"MISS") effect(u"BattleIsSpray");
            }
        }
    }
}

void FightModelLocator::queueSkill(const rt::Ref<FightSkillVO>& skill) {
    if (!skill) return;  // a skill name the layout does not know
    // This is the name of the source, not of the skill that was asked for, so skills sharing a
    // source lead to the same asset.
    const rt::String name = MyString::toFirstUpperCase(skill->name);
    if (!isSafeAssetName(name)) {
        Log::print(this, u"refused asset name", name);
        return;
    }
    queue(u"fightSkill", name, ImgUrlUtil::getFightSkill(name), Constants::RES_TYPE_CLA);
}

void FightModelLocator::analysisFightSkill(const rt::Ref<rt::Array>& actions) {
    for (const rt::Value& v : actions->items()) {
        auto attack = v.as<BattleRoundAttackVO>();
        if (!attack) continue;
        if (!attack->magic_name.isEmpty()) queueSkill(getFightSkillVO(attack->magic_name));
        if (attack->captain) {
            const rt::String& captain = attack->captain->magic_name;
            // These three captain skills borrow the asset of an ordinary skill, found through the
            // same table. Any other captain skill queues nothing here.
            if (captain == u"C_020") queueSkill(getFightSkillVO(u"A_011"));
            else if (captain == u"C_030") queueSkill(getFightSkillVO(u"A_008"));
            else if (captain == u"C_032") queueSkill(getFightSkillVO(u"A_014"));
        }
    }
}

void FightModelLocator::analysisFightState(const rt::Ref<rt::Array>& actions) {
    analysisNormalFight();
    // Returns whether the name was accepted, so the loop below logs an address only for a state
    // that was really queued.
    auto state = [this](const rt::String& word) {
        const rt::String name = MyString::toFirstUpperCase(word);
        if (!isSafeAssetName(name)) {
            Log::print(this, u"refused asset name", name);
            return false;
        }
        queue(u"fightState", name, ImgUrlUtil::getFightState(name), Constants::RES_TYPE_CLA);
        return true;
    };
    // Queued for any report, without waiting for a ship entry to name it.
    state(u"full");
    for (const rt::Value& v : actions->items()) {
        auto ship = v.as<BattleShipStateVO>();
        if (!ship || !ship->effects) continue;
        for (const rt::Value& e : ship->effects->items()) {
            const rt::String name = MyString::toFirstUpperCase(rt::toString(e));
            if (state(rt::toString(e))) Log::print(this, name, ImgUrlUtil::getFightState(name));
        }
    }
}

void FightModelLocator::analysisFightBgs(const rt::Ref<BattleReportVO>& report) {
    // The default is written into the report itself, so later readers of scene see it as well. It
    // splits into two parts, and Sea1 is then queued twice.
    if (!report->scene.contains(u"|")) report->scene = u"Sea1|Sea1";
    for (const rt::String& part : report->scene.split(u"|")) {
        if (!isSafeAssetName(part)) {
            Log::print(this, u"refused asset name", part);
            // A refused part is skipped alone; the other parts and scene_bg are still handled.
            continue;
        }
        queue(u"fightBgs", part, ImgUrlUtil::getBg(part), Constants::RES_TYPE_CLA);
    }
    if (!report->scene_bg.isEmpty()) {
        if (!isSafeAssetName(report->scene_bg)) {
            Log::print(this, u"refused asset name", report->scene_bg);
            return;
        }
        queue(u"fightBgs", ImgUrlUtil::getSceneBgName(report->scene_bg), ImgUrlUtil::getFightSceneBg(report->scene_bg),
              Constants::RES_TYPE_SWF);
    }
}

void FightModelLocator::analysisFightUnits(const rt::Ref<BattleReportVO>& report) {
    const rt::Ref<BattleOriginalVO>& original = report->original();
    if (!original || !original->ships) return;
    for (const rt::Value& v : original->ships->items()) {
        auto ship = v.as<BattleShipVO>();
        if (!ship) continue;
        const rt::String& model = ship->model;
        // Checked before the name is used, since the model goes into both the resource name and
        // its address. A refused ship does not stop the others.
        if (!isSafeAssetName(model)) {
            Log::print(this, u"refused asset name", model);
            continue;
        }
        // The test accepts "B_" anywhere in the name. Such a model needs two files: "B_01" queues
        // "B_01" and "B_01_F", while other models queue one class.
        if (model.contains(u"B_")) {
            queue(u"fightUnits", model, ImgUrlUtil::getBoss(model), Constants::RES_TYPE_SWF);
            queue(u"fightUnits", model + u"_F", ImgUrlUtil::getBossFight(model), Constants::RES_TYPE_SWF);
        } else {
            queue(u"fightUnits", model, ImgUrlUtil::getFightShip(model), Constants::RES_TYPE_CLA);
        }
    }
}

rt::String FightModelLocator::getString(const rt::Ref<rt::Array>& value) {
    rt::String out = u"";
    if (!value) return out;
    // Shared by the attack's own targets and by the captain's addTargets, so both print in the
    // same layout.
    auto targetLines = [](const rt::Ref<rt::Array>& targets) {
        rt::String s = u"";
        if (!targets) return s;
        for (const rt::Value& v : targets->items()) {
            auto t = v.as<BattleRoundTargetVO>();
            if (!t) continue;
            s += rt::String(u"             受攻击slot:") + num(t->slot) + u"\n";
            // The effect is added to the count to get what is left: 100 sailors with an effect of
            // -30 print 70. The cast makes the sum a double instead of an integer sum.
            s += rt::String(u"             \t   损失水手数sailors:") + num(t->effect_sailors) + u"（剩余" +
                 num(static_cast<double>(t->sailors) + t->effect_sailors) + u"）\n";
            s += rt::String(u"             \t   损失补给数supply      :") + num(t->effect_supply) + u"（剩余" +
                 num(static_cast<double>(t->supply) + t->effect_supply) + u"）\n";
            s += rt::String(u"             \t   损失mp:") + num(t->effect_mp) + u"（剩余" +
                 num(static_cast<double>(t->mp) + t->effect_mp) + u"）\n";
        }
        return s;
    };
    for (const rt::Value& v : value->items()) {
        rt::String piece;
        if (auto attack = v.as<BattleRoundAttackVO>()) {
            piece = rt::String(u"<b>BattleRoundAttackVO</b>\n") + u"   slot:" + num(attack->slot) + u"发出攻击\n" +
                    u"       magic:" + rt::toString(rt::Value(attack->magic)) + u"       magicName:" +
                    rt::toString(rt::Value(attack->magic_name)) + u"\n" + targetLines(attack->targets);
            // The captain's part lists addTargets, the targets beyond those printed above for the
            // attack.
            if (attack->captain) {
                piece += rt::String(u"       captainMagic:") + rt::toString(rt::Value(attack->captain->magic)) +
                         u"       captainMagicName:" + rt::toString(rt::Value(attack->captain->magic_name)) +
                         targetLines(attack->addTargets);
            }
        } else if (auto ship = v.as<BattleShipStateVO>()) {
            piece = rt::String(u"   <b>BattleShipStateVO</b>\n") + u"      slot:" + num(ship->slot) + u"\n" +
                    u"   \t      怒气值mp                     :" + num(ship->mp) + u"\n" +
                    u"   \t      水手数sailors                :" + num(ship->sailors) + u"\n" +
                    u"   \t      补给数supply                :" + num(ship->supply) + u"\n" +
                    u"   \t      攻擊力attack                 :" + num(ship->attack) + u"\n" +
                    u"   \t      特攻攻擊力trick_attack   :" + num(ship->trick_attack) + u"\n" +
                    u"   \t      防禦值defence              :" + num(ship->defence) + u"\n" +
                    u"   \t      特攻防禦值trick_defence:" + num(ship->trick_defence) + u"\n" +
                    u"   \t      状态数组effects:" + (ship->effects ? ship->effects->join(u",") : rt::String(u"")) +
                    u"\n";
        } else if (v.is<BattleRoundStateVO>()) {
            piece = rt::String(u"<b>BattleRoundStateVO</b>\n") + MyObjectUtils::getObjectString(v, 1);
        } else if (auto marker = v.as<BattleChangeRoundVO>()) {
            piece = rt::String(u"===================================\n") + u"BattleChangeRoundVO:" + num(marker->currentRound);
        } else {
            // Entries of other types, such as a closing movie, add no text and no blank lines.
            continue;
        }
        out += piece + u"\n\n";
    }
    return out;
}

// ---- leaving a battle ----------------------------------------------------------------

namespace {

bool hasOwn(const rt::Value& object, const char16_t* key) {
    // A value that is no DynObject answers false here, and member gives an empty value for it, so
    // replies can be probed without a type check first.
    auto o = object.as<rt::DynObject>();
    return o && o->hasOwn(key);
}

rt::Value member(const rt::Value& object, const char16_t* key) {
    auto o = object.as<rt::DynObject>();
    return o ? o->get(key) : rt::Value();
}

}  // namespace

void FightModelLocator::exitfight() {
    if (exitFightFun) {
        // The callback is moved out and the field cleared before the call, so it runs once even if
        // it leads back into exitfight, and one it sets for the next battle is not wiped
        // afterwards.
        auto fun = std::move(exitFightFun);
        exitFightFun = nullptr;
        fun();
    }
    // The boss replies held through the attack's playback are applied once and let go.
    auto& bossModel = BossModelLocator::getInstance();
    // A copy of the reference, not a reference to the field, so the object stays alive while the
    // steps below run, even if the model is given another one.
    const rt::Ref<vo::boss::BossBattleVO> boss = bossModel->bossBattleVO;
    rt::Value bossReply = boss ? boss->responseTempData : rt::Value(rt::null);
    if (!bossReply.isNullish()) {
        // Cleared before it is applied, so a nested call or a failure below cannot apply the same
        // reply twice.
        boss->responseTempData = rt::null;
        // The attack's ranking and the ships around, each read as its shape: a ranking with a
        // row that is no rank row, or ships with a row that is no role, are refused with a failure
        // logged, and the list held stays.
        using commands::common::ReplyShape;
        const auto reply = bossReply.as<rt::DynObject>();
        // The suffix tells a refusal logged here from one logged when the reply arrived.
        const rt::String action = common::ServiceList::HARBOR_ATTACK_BOSS.actionText() + u" (kept)";
        commands::common::readReply(u"FightModelLocator", {action, reply}, u"ranks", ReplyShape::rowsOf(commands::common::RANK_ROW),
                                    [&](const rt::Value& ranks) { boss->bossRankHashMap(bossModel->getBossRankList(ranks)); });
        // The roles need a main state to go to; the ranking above is applied without one.
        if (const auto& main = MainModelLocator::getInstance()->main)
            commands::common::readReply(u"FightModelLocator", {action, reply}, u"roles", ReplyShape::rowsOf(commands::common::ROLE),
                                        [&](const rt::Value& roles) { main->setNearbyHashMap(roles); });
    }
    rt::Value bossData = boss ? boss->bossDataTempData : rt::Value(rt::null);
    if (!bossData.isNullish()) {
        // Held apart from the reply above and also cleared before use. It is applied after the
        // ranking and even when no reply was held.
        boss->bossDataTempData = rt::null;
        boss->updataBossData(bossData);
    }
    auto& storyModel = StoryModelLocator::getInstance();
    // Unlike the boss data, the model's field is cleared only after the work is done; the local
    // copy keeps the value for the steps between.
    rt::Value story = storyModel->responesData;
    if (!story.isNullish()) {
        auto& system = utils::SystemManager::getInstance();
        try {
            Common::IS_FIGHT_STORY_UPDATE() = false;
            commands::story::StoryAttackCommand::updata(story);
        } catch (const std::exception&) {
            // The story model's own update failing does not stop the rest of leaving.
        }
        // One block covers the tasks, the notices and the reward tip, so an exception in one of
        // them skips those after it.
        try {
            // Read as the common update read them when the reply came (and logged a list it
            // refused): a list with a row of another shape is not applied.
            using commands::common::readShape;
            if (hasOwn(story, u"task_completes")) {
                if (const auto ids = readShape(member(story, u"task_completes"), commands::common::TASK_IDS); ids.read) {
                    // The list is used without a null check, which relies on a successful read
                    // having given an array.
                    for (const rt::Value& id : ids.value.as<rt::Array>()->items()) system->taskCompleteNotify(rt::toInt32(id));
                }
            }
            if (hasOwn(story, u"notifies")) {
                if (const auto notices = readShape(member(story, u"notifies"), commands::common::ReplyShape::Texts); notices.read) {
                    for (const rt::Value& notice : notices.value.as<rt::Array>()->items()) {
                        const rt::String text = rt::toString(notice);
                        // Other notices are passed over here.
                        if (text.contains(u"NOTIFY_EQUIP_INTEGRATABLE")) system->setStoryEquipIntegraTable(text);
                    }
                }
            }
            const auto& ui = Common::ui();
            rt::Ref<module::fight::IFight> fight = ui ? ui->iFight() : nullptr;
            // Reward tips appear only when a fight module exists and asks for them; without a user
            // interface the pointer is null and the step is skipped.
            if (fight && fight->isTipResult()) {
                // The conditional yields a temporary when a branch is null, and binding it to a
                // const reference keeps it alive to the end of the block.
                const rt::Ref<BattleResultVO>& result = battleReportData ? battleReportData->result() : nullptr;
                if (result && result->leftResult && result->leftResult->gets)
                    net::ResultManager::getInstance()->parseResultAddTip(rt::Value(result->leftResult->gets));
            }
        } catch (const std::exception&) {
            // The failure is swallowed in any case; the report is written out as text only in
            // debug mode.
            if (CommonNew::debug())
                utils::debug::Debug::trace(rt::String(u"战斗飞出奖励失败 ") +
                                           MyObjectUtils::getObjectString(rt::Value(battleReportData), 10));
        }
        // Reached even when either block above threw a std::exception, because both catch it, so
        // the story reply is not applied again at the next exit.
        storyModel->responesData = rt::null;
    }
    // Runs with or without a held story reply. The lambda captures nothing, so it does not depend
    // on this object when the 500 milliseconds are over.
    rt::setTimeout([] { commands::common::UpdateCommand::showTaskComplete(); }, 500);
    utils::SystemManager::getInstance()->addCoprsAttackString();
}

}  // namespace game::model
