// The battle report tree: a whole report read into its records, the failures with the key path
// they name (and the last report kept), and the reading rules the playback relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/model/FightModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleEstimateVO.h"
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
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"

namespace {

using namespace game::vo::battle;
using game::vo::partners::PartnerSimpleVO;
using testsupport::json;

// Two static ships of one model (the later one's rarity counts) and one static partner, id 5.
class ReportSource : public modeltest::ModelStaticSource {
public:
    // The two ship records that share M_0001 carry rare 1 and rare 2, in that order, so a lookup
    // that stopped at the first match would give 1 where the rarity test expects 2. Names other
    // than the two tables go to the base source, with the keep flag passed on.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"ShipsStaticData")
            return json(R"([{"ship_id":1,"name":"M_0001","rare":1},{"ship_id":2,"name":"M_0001","rare":2},
                            {"ship_id":3,"name":"M_0002","rare":4}])");
        // The id is written as text here, while kReport names the partner with the number 5, so
        // the lookup has to match across the two forms. Id 6 has no entry, which gives the partner
        // test its unresolved case.
        if (name == u"PartnersStaticData") return json(R"([{"candidate_id":"5","header":"P5"}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

// A small report that touches every record: two ships a side, two rounds.
const char* kReport = R"({
  "version": "2", "scene": "Sea1|Floor1", "scene_bg": "storm", "type": "BOSS", "battle_loss_rate": 12,
  "reportUrl": "http://x/?fid=9", "is_allow_skip": false, "extra": 1,
  "result": {"winner": "LEFT", "extent": 3,
             "left": {"loss_rate": 0.25, "loss": {"changes": [{"type": "SAILOR", "amount": -10}]},
                      "gets": {"changes": [{"type": "GOLD", "amount": 50}]}},
             "right": {"loss_rate": 1},
             "estimate": {"skill": 100, "equip": "40", "force": 7}},
  "original": {
    "left": {"nickname": "Ann", "header": "h1", "peerage": "p", "portrait": "po", "title": "t",
             "formation": [{"role_ship_id": "s1", "partner": {"role_partner_id": "77", "title": "Cap"}},
                           {"role_ship_id": "s2", "partner": {"role_partner_id": "0"}}],
             "partners": [5, {"role_partner_id": "77", "header": "ph"}, 6]},
    "right": {"nickname": "Boss"},
    "ships": [{"slot": 1, "level": 3, "attack": 10, "defence": 11, "sailors": 250, "full_sailors": 1000,
               "supply": 5, "full_supply": 9, "mp": 100, "grade": 7, "role_ship_id": "s1", "model": "M_0001",
               "title": "T", "caption": "C", "magic": "m"},
              {"slot": 101, "model": "B_0002"}]},
  "dialogs": [{"slot": 1, "actor": "Ann", "head": "h1", "talk": "Go", "other": 2}],
  "battles": [
    {"round": 1,
     "lineup": {"slot": 2, "sailors": 30, "supply": 4, "mp": 50, "type": 99, "skill": 98,
                "effects": [{"slot": 9, "sailors": -3, "supply": 1, "mp": 2, "label": "FIRE"}],
                "dialogs": []},
     "attack": {"slot": 1, "magic": "Broadside", "magic_name": "A_011", "buff": "", "type": "NORMAL",
                "targets": [{"slot": 101, "mp": 10, "sailors": 90, "supply": 3, "effect_mp": 5,
                             "effect_sailors": -20, "effect_supply": -1, "hit": "CRIT",
                             "captain": {"magic": "Guard", "magic_name": "C_020", "talk": "Hold"}},
                            {"slot": 102, "hit": "MISS"}],
                "addTargets": [{"slot": 2, "effect_sailors": 15, "from": 1, "hit": "CRIT"}],
                "ships": [{"slot": 101, "mp": 100, "grade": 1, "sailors": 0, "supply": 0, "attack": 4,
                           "trick_attack": 5, "defence": 6, "trick_defence": 7, "effects": ["FIRE", "CHAOS"]}],
                "dialogs": [{"talk": "Fire"}],
                "captain": {"magic": "Volley", "magic_name": "C_030", "talk": "Now"}},
     "backs": [{"slot": 101, "type": "", "targets": [], "ships": [], "dialogs": []}]},
    {"round": 2, "backs": []}]
})";

// Fixture for tests that read static tables through the report records. A successful parse also
// replaces the process-wide current report, so a test that compares CURRENT_BATTLE_DATA has to
// parse its own baseline first.
class BattleReportVOTest : public ManualClockFixture {
protected:
    // The assignment comes last, so that ReportSource is the source in place when a test body
    // starts, whatever the two calls before it set up.
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::common::CommonNew::res() = rt::make<ReportSource>();
    }
    // The skip argument becomes is_allow_skip on the tree. A malformed report throws rt::Error out
    // of this helper, and a good one becomes the current report as well as the return value.
    static rt::Ref<BattleReportVO> parse(const char* text, bool skip = true) {
        return BattleReportVO::getInstanceByObject(json(text), skip);
    }
    template <class T>
    static rt::Ref<T> at(const rt::Ref<rt::Array>& list, std::size_t i) {
        // The cast gives an empty reference when the element is of another type, and callers
        // mostly dereference the result at once. They assert the list length first where an index
        // could be out of range.
        return list->get(i).as<T>();
    }
};

// Follows the report from its top-level keys down through result, original and battles. The ASSERT
// lines guard the dereferences after them: a part that was not built ends the test there instead
// of crashing it.
TEST_F(BattleReportVOTest, AWholeReportBecomesItsTree) {
    auto r = parse(kReport, false);
    // The current report is the very object that was returned, not a copy, so a later change to
    // one is seen through the other.
    EXPECT_EQ(BattleReportVO::CURRENT_BATTLE_DATA().get(), r.get());
    EXPECT_EQ(r->version, u"2");
    EXPECT_EQ(r->scene, u"Sea1|Floor1");
    EXPECT_EQ(r->scene_bg, u"storm");
    EXPECT_EQ(r->type, u"BOSS");
    EXPECT_TRUE(r->isBossBattle());
    // The type text picks the kind of battle, so with "BOSS" the other four predicates have to be
    // false together.
    EXPECT_FALSE(r->isArenaBattle() || r->isChallenge() || r->isCorsair() || r->isStoryBoss());
    EXPECT_EQ(r->battle_loss_rate, 12u);
    EXPECT_EQ(r->reportUrl, u"http://x/?fid=9");
    EXPECT_FALSE(r->is_allow_skip) << "from the caller, not from the report's own key";
    EXPECT_FALSE(r->is_chest_protected);
    EXPECT_FALSE(r->isRaiderBattle);
    // The URL carries fid=9, yet parsing leaves reportFID null: the id is not taken out of the
    // address at this stage.
    EXPECT_TRUE(r->reportFID.isNull());
    ASSERT_EQ(r->dialogs->length(), 1u);
    auto d = at<BattleDialogVO>(r->dialogs, 0);
    EXPECT_EQ(d->slot, 1);
    EXPECT_EQ(d->actor, u"Ann");
    EXPECT_EQ(d->head, u"h1");
    EXPECT_EQ(d->talk, u"Go");

    auto result = r->result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->winner, u"LEFT");
    EXPECT_EQ(result->extent, 3);
    // The result object of the report has no dialog key, and the field stays an empty reference
    // rather than a blank record.
    EXPECT_FALSE(result->dialog);
    ASSERT_TRUE(result->leftResult && result->rightResult && result->estimate);
    EXPECT_EQ(result->leftResult->loss_rate, 0.25);
    EXPECT_EQ(result->leftResult->loss->changes->length(), 1u);
    // Both change records of the left side keep their entries under changes, one entry each: the
    // sailors lost and the gold gained.
    EXPECT_EQ(result->leftResult->gets->changes->length(), 1u);
    // The right side brings only a loss_rate. Its loss and gets are therefore empty references,
    // and code that reads them must test them first.
    EXPECT_FALSE(result->rightResult->loss);
    EXPECT_FALSE(result->rightResult->gets);
    EXPECT_EQ(result->estimate->skill, 100u);
    // The report writes equip as the text "40" between two plain numbers, and it is still read as
    // the number 40.
    EXPECT_EQ(result->estimate->equip, 40u);
    EXPECT_EQ(result->estimate->force, 7u);

    auto original = r->original();
    ASSERT_TRUE(original);
    auto left = original->leftPlayer;
    ASSERT_TRUE(left);
    EXPECT_EQ(left->nickname, u"Ann");
    EXPECT_EQ(left->header, u"h1");
    EXPECT_EQ(left->peerage, u"p");
    EXPECT_EQ(left->portrait, u"po");
    EXPECT_EQ(left->title, u"t");
    ASSERT_TRUE(left->formation);
    // Both formation entries are kept, including the one whose role_partner_id is "0". Whether an
    // entry stands for a captain is decided only later, when a ship asks for its partner.
    EXPECT_EQ(left->formation->length(), 2);
    auto right = original->rightPlayer;
    ASSERT_TRUE(right);
    EXPECT_FALSE(right->formation) << "no formation key: none";
    // The absent keys of this side differ in outcome: without partners there is an empty list that
    // can be looped over at once, without formation there is no object at all.
    EXPECT_EQ(right->partnersDataList->length(), 0u);
    EXPECT_TRUE(right->peerage.isNull()) << "a missing text is null, not empty";
    ASSERT_EQ(original->ships->length(), 2u);
    auto s = at<BattleShipVO>(original->ships, 0);
    EXPECT_EQ(s->slot, 1);
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->attack, 10);
    EXPECT_EQ(s->defence, 11);
    EXPECT_EQ(s->sailors, 250);
    EXPECT_EQ(s->full_sailors, 1000u);
    EXPECT_EQ(s->supply, 5);
    EXPECT_EQ(s->full_supply, 9);
    EXPECT_EQ(s->mp, 100u);
    EXPECT_EQ(s->grade, 7);
    EXPECT_EQ(s->role_ship_id, u"s1");
    EXPECT_EQ(s->model, u"M_0001");
    EXPECT_EQ(s->title, u"T");
    EXPECT_EQ(s->caption, u"C");
    EXPECT_EQ(s->magic, u"m");
    EXPECT_EQ(at<BattleShipVO>(original->ships, 1)->full_supply, 0) << "full_supply only if present";

    // Both rounds are kept in report order, though the second holds nothing but its number and an
    // empty backs list.
    ASSERT_EQ(r->battles->length(), 2u);
    auto r1 = at<BattleRoundVO>(r->battles, 0);
    EXPECT_EQ(r1->round, 1u);
    ASSERT_TRUE(r1->lineup);
    // The line-up object also holds type 99 and skill 98. All its numbers differ, so a field
    // filled from a neighbouring key would show up in one of the next checks.
    EXPECT_EQ(r1->lineup->slot, 2);
    EXPECT_EQ(r1->lineup->sailors, 30) << "sailors from its own key";
    EXPECT_EQ(r1->lineup->supply, 4) << "supply from its own key";
    EXPECT_EQ(r1->lineup->mp, 50);
    ASSERT_EQ(r1->lineup->effects->length(), 1u);
    auto state = at<BattleRoundStateVO>(r1->lineup->effects, 0);
    // The effect entry names slot 9 itself, but the line-up's slot 2 is written over it, so the
    // state always points at the ship that is lining up.
    EXPECT_EQ(state->slot, 2) << "a line-up state carries the line-up's slot";
    EXPECT_EQ(state->sailors, -3);
    EXPECT_EQ(state->supply, 1);
    EXPECT_EQ(state->mp, 2);
    EXPECT_EQ(state->label, u"FIRE");

    auto a = r1->attack;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->slot, 1);
    EXPECT_EQ(a->magic, u"Broadside");
    EXPECT_EQ(a->magic_name, u"A_011");
    EXPECT_EQ(a->buff, u"");
    // The report says "NORMAL" for this attack. Its first target has the hit "CRIT", which
    // replaces the type while the attack is read, so isCrit() can go by the type alone.
    EXPECT_EQ(a->type, u"CRIT") << "a critical target makes the attack critical";
    EXPECT_TRUE(a->isCrit());
    // Neither this flag nor captainNeedDone has a key in the report; a freshly read attack starts
    // with both off.
    EXPECT_FALSE(a->isAddTargetDone);
    EXPECT_FALSE(a->captainNeedDone);
    ASSERT_EQ(a->targets->length(), 2u);
    auto t = at<BattleRoundTargetVO>(a->targets, 0);
    EXPECT_EQ(t->slot, 101);
    EXPECT_EQ(t->mp, 10);
    EXPECT_EQ(t->sailors, 90);
    EXPECT_EQ(t->supply, 3);
    EXPECT_EQ(t->effect_mp, 5);
    // The effect fields are signed changes, kept apart from the absolute values: sailors is 90
    // while effect_sailors is -20.
    EXPECT_EQ(t->effect_sailors, -20);
    EXPECT_EQ(t->effect_supply, -1);
    // The first target has no from key and gets 0. The added target further down does have one,
    // and keeps its 1.
    EXPECT_EQ(t->from, 0);
    EXPECT_EQ(t->hit, u"CRIT");
    ASSERT_TRUE(t->captain);
    EXPECT_EQ(t->captain->magic, u"Guard");
    EXPECT_EQ(t->captain->magic_name, u"C_020");
    EXPECT_EQ(t->captain->talk, u"Hold");
    // The second target has no captain key, so no record is made. A key that is present with null
    // behaves differently and gives an empty record.
    EXPECT_FALSE(at<BattleRoundTargetVO>(a->targets, 1)->captain);
    ASSERT_EQ(a->addTargets->length(), 1u);
    EXPECT_EQ(at<BattleRoundTargetVO>(a->addTargets, 0)->from, 1);
    EXPECT_EQ(at<BattleRoundTargetVO>(a->addTargets, 0)->effect_sailors, 15) << "a heal is a positive change";
    ASSERT_EQ(a->ships->length(), 1u);
    auto ship = at<BattleShipStateVO>(a->ships, 0);
    EXPECT_EQ(ship->slot, 101);
    EXPECT_EQ(ship->grade, 1);
    EXPECT_EQ(ship->attack, 4u);
    EXPECT_EQ(ship->trick_attack, 5u);
    EXPECT_EQ(ship->defence, 6u);
    EXPECT_EQ(ship->trick_defence, 7u);
    // The effect names stay a list in report order; joining them checks content and order in one
    // comparison.
    EXPECT_EQ(ship->effects->join(u","), u"FIRE,CHAOS");
    EXPECT_EQ(at<BattleDialogVO>(a->dialogs, 0)->talk, u"Fire");
    ASSERT_TRUE(a->captain);
    EXPECT_EQ(a->captain->magic_name, u"C_030");
    ASSERT_EQ(r1->backs->length(), 1u);
    auto back = at<BattleRoundAttackVO>(r1->backs, 0);
    EXPECT_EQ(back->slot, 101);
    // The back attack has neither magic nor magic_name, and the two differ: magic_name keeps its
    // empty default, while magic is read regardless and becomes null. Code that tests for one form
    // will not catch the other.
    EXPECT_EQ(back->magic_name, u"") << "magic_name only if present";
    EXPECT_TRUE(back->magic.isNull());
    EXPECT_FALSE(back->captain);

    auto r2 = at<BattleRoundVO>(r->battles, 1);
    // Line-up and attack may be absent from a round and are then empty references. The backs list
    // is required even when, as here, it holds nothing.
    EXPECT_FALSE(r2->lineup);
    EXPECT_FALSE(r2->attack);
    EXPECT_EQ(r2->backs->length(), 0u);
}

// Proves that the records own their lists. If they shared them with the reply, a later change to
// the reply would reach into a report that is already being played.
TEST_F(BattleReportVOTest, TheTreeKeepsNoListOfTheReply) {
    // The decoded reply is held in a variable so that its own lists can still be reached and
    // changed after the parse.
    rt::Value object = json(kReport);
    auto r = BattleReportVO::getInstanceByObject(object, true);
    auto reply = object.as<rt::DynObject>();
    auto replyRounds = reply->getAs<rt::Array>(u"battles");
    EXPECT_NE(r->battles.get(), replyRounds.get());
    auto replyShips = replyRounds->get(0).as<rt::DynObject>()->getAs<rt::DynObject>(u"attack")->getAs<rt::Array>(u"ships");
    auto replyEffects = replyShips->get(0).as<rt::DynObject>()->getAs<rt::Array>(u"effects");
    auto effects = at<BattleShipStateVO>(at<BattleRoundVO>(r->battles, 0)->attack->ships, 0)->effects;
    // Different addresses show that the list objects are distinct. The push that follows shows
    // that their contents are not shared either: the reply's list grows to three names while the
    // record keeps FIRE and CHAOS.
    EXPECT_NE(effects.get(), replyEffects.get());
    replyEffects->push(u"ICE");
    EXPECT_EQ(effects->length(), 2u);
}

// ---- failures ---------------------------------------------------------------------------

// Writes value at a dotted path of the object ("battles.0.attack.targets"); undefined removes
// the member.
void put(const rt::Value& root, const std::string& path, const rt::Value& value) {
    // This handle walks down the tree while the containers themselves are edited in place, so the
    // caller sees the change through the value it passed in.
    rt::Value at = root;
    std::size_t from = 0;
    for (;;) {
        const std::size_t dot = path.find('.', from);
        // The second argument of substr is a length, hence dot - from. With "battles.0.backs" the
        // dots are at 7 and 9, and the steps come out as "battles" (from 0), "0" (from 8) and
        // "backs" (from 10).
        const std::string step = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        const bool last = dot == std::string::npos;
        // The container met at each level, not the look of the step, decides whether the step is
        // an index or a key. Under a list the step must be a decimal number, as std::stoul throws
        // on other text.
        if (auto list = at.as<rt::Array>()) {
            const std::size_t i = std::stoul(step);
            if (last) {
                // A list element is overwritten and never removed, so the list keeps its length
                // and the index must already exist. Undefined acts as a removal only for members
                // of an object.
                list->items()[i] = value;
                return;
            }
            at = list->get(i);
        } else {
            // The result is not checked, so each step before the last has to lead to an existing
            // list or object.
            auto o = at.as<rt::DynObject>();
            const rt::String key = rt::String::fromUtf8(step);
            if (last) {
                if (value.isUndefined()) o->remove(key);
                else o->set(key, value);
                return;
            }
            at = o->get(key);
        }
        from = dot + 1;
    }
}

// Every row changes a single member of an otherwise valid report, so the one message that comes
// out must belong to that member.
TEST_F(BattleReportVOTest, AFailureNamesItsKeyPathAndKeepsTheLastReport) {
    struct Case {
        std::string where;  // the member changed
        rt::Value value;    // undefined: removed
        std::string message;
    };
    // A default-constructed value is undefined, which put() takes as the order to remove the key.
    const rt::Value missing;
    // The wording follows what the reader wanted. Where a list is required, an absent key, null
    // and a wrong type all give "is not a list"; where a record is required, null gives "is null"
    // and another type "is not an object". List positions appear in brackets, so battles.0.backs.0
    // is reported as battles[0].backs[0]. Optional members such as addTargets and formation may be
    // left out, but fail when present as null.
    const std::vector<Case> table = {
        {"battles", missing, "battles is not a list"},
        {"battles", 3, "battles is not a list"},
        {"dialogs", missing, "dialogs is not a list"},
        {"dialogs", u"x", "dialogs is not a list"},
        {"original.ships", missing, "original.ships is not a list"},
        {"original.ships", rt::null, "original.ships is not a list"},
        {"battles.0.backs", missing, "battles[0].backs is not a list"},
        {"battles.1.backs", rt::Value(rt::make<rt::DynObject>()), "battles[1].backs is not a list"},
        {"battles.0.attack.targets", missing, "battles[0].attack.targets is not a list"},
        {"battles.0.attack.ships", missing, "battles[0].attack.ships is not a list"},
        {"battles.0.attack.dialogs", 1, "battles[0].attack.dialogs is not a list"},
        {"battles.0.attack.addTargets", rt::null, "battles[0].attack.addTargets is not a list"},
        {"battles.0.backs.0.targets", missing, "battles[0].backs[0].targets is not a list"},
        {"battles.0.lineup.effects", missing, "battles[0].lineup.effects is not a list"},
        {"battles.0.lineup.dialogs", missing, "battles[0].lineup.dialogs is not a list"},
        {"original.left.partners", 5, "original.left.partners is not a list"},
        {"original.left.formation", rt::null, "original.left.formation is not a list"},
        {"result", rt::null, "result is null"},
        {"result.left", rt::null, "result.left is null"},
        {"result.right", 4, "result.right is not an object"},
        {"original", rt::null, "original is null"},
        {"original.left", rt::null, "original.left is null"},
        {"original.right", rt::null, "original.right is null"},
        {"original.ships.1", rt::null, "original.ships[1] is null"},
        {"battles.1", rt::null, "battles[1] is null"},
        {"battles.0.lineup", rt::null, "battles[0].lineup is null"},
        {"battles.0.attack", rt::null, "battles[0].attack is null"},
        {"battles.0.backs.0", u"back", "battles[0].backs[0] is not an object"},
        {"battles.0.attack.targets.1", rt::null, "battles[0].attack.targets[1] is null"},
        {"battles.0.attack.addTargets.0", rt::null, "battles[0].attack.addTargets[0] is null"},
    };
    for (const Case& c : table) {
        // A new minimal report is made current for each row. Holding the reference also keeps its
        // address from being reused, so the pointer comparison at the end of the row cannot match
        // by chance.
        auto before = parse(R"({"battles": [], "dialogs": []})");
        // Decoded afresh for each row, because put() edits the tree in place and one row's damage
        // would otherwise carry over to the next.
        rt::Value object = json(kReport);
        put(object, c.where, c.value);
        try {
            BattleReportVO::getInstanceByObject(object, true);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << c.where << ": parsed";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.message().toUtf8(), "battle report: " + c.message) << c.where;
        }
        // A failure can lie deep in the report, as with battles[1].backs after a complete first
        // round. The current report may therefore be replaced only once the whole tree has been
        // read.
        EXPECT_EQ(BattleReportVO::CURRENT_BATTLE_DATA().get(), before.get()) << c.where << ": the last report stays";
    }
    // Here the root itself is no object: null, a list and a number, and on each pass also an
    // undefined value. All of them throw and leave the current report alone.
    for (const char* object : {"null", "[]", "7"}) {
        auto before = parse(R"({"battles": [], "dialogs": []})");
        EXPECT_THROW(parse(object), rt::Error) << object;
        EXPECT_THROW(BattleReportVO::getInstanceByObject(rt::Value(), true), rt::Error) << "no report";
        EXPECT_EQ(BattleReportVO::CURRENT_BATTLE_DATA().get(), before.get());
    }
}

TEST_F(BattleReportVOTest, OptionalPartsAndCopiedRecordsTolerateWhatTheyMiss) {
    // The smallest report that parses: just the two required lists. The dialog entries null and 3
    // show that a dialog is copied leniently, where a round or a ship of that form would be an
    // error.
    auto r = parse(R"({"battles": [], "dialogs": [null, 3]})");
    EXPECT_EQ(r->battles->length(), 0u) << "an empty battles list: no rounds";
    EXPECT_FALSE(r->result());
    EXPECT_FALSE(r->original());
    EXPECT_TRUE(r->type.isNull()) << "no type: null";
    EXPECT_FALSE(r->isBossBattle() || r->isArenaBattle() || r->isChallenge() || r->isCorsair() || r->isStoryBoss());
    EXPECT_EQ(r->scene_bg, u"") << "scene_bg keeps its empty default";
    EXPECT_TRUE(r->is_allow_skip);
    ASSERT_EQ(r->dialogs->length(), 2u) << "a copied record from any element";
    // A dialog made from null keeps the defaults of its fields, so its talk is an empty text and
    // not null.
    EXPECT_EQ(at<BattleDialogVO>(r->dialogs, 0)->talk, u"");

    // A round with only its backs; an attack whose captain and targets' captains are null.
    r = parse(R"({"battles": [{"backs": [{"targets": [{"captain": null}], "ships": [], "dialogs": [], "captain": null}]}],
                  "dialogs": [], "original": {"ships": []}, "result": {}})");
    auto round = at<BattleRoundVO>(r->battles, 0);
    // A round without its number reads as round 0 and is not rejected.
    EXPECT_EQ(round->round, 0u);
    auto back = at<BattleRoundAttackVO>(round->backs, 0);
    ASSERT_TRUE(back->captain) << "a copied captain from null is an empty one";
    EXPECT_EQ(back->captain->magic_name, u"");
    // The list exists even without its key, so it can be looped over without a test. The attack's
    // targets, ships and dialogs have no such fallback and must be present.
    EXPECT_EQ(back->addTargets->length(), 0u) << "no addTargets key: none";
    // An absent left key is accepted and gives no player, whereas a left key holding null is
    // reported as a failure.
    EXPECT_FALSE(r->original()->leftPlayer);
    EXPECT_FALSE(r->result()->leftResult);
    EXPECT_FALSE(r->result()->estimate);
    // The check has to use std::isnan because NaN is unequal even to itself. Code that calculates
    // with a loss rate must expect this value when the key is absent.
    EXPECT_TRUE(std::isnan(parse(R"({"battles": [], "dialogs": [], "result": {"left": {}}})")->result()->leftResult->loss_rate))
        << "a missing loss rate is not-a-number";
}

TEST_F(BattleReportVOTest, OnlyTheTargetsDecideACriticalAttack) {
    struct Case {
        const char* attack;
        const char* type;
    };
    // The rows show in turn: one critical hit among the targets is enough, even after a plain one;
    // a critical hit under addTargets changes nothing; a type that is already CRIT stands without
    // targets; and an absent type stays null when no target is critical.
    const std::vector<Case> table = {
        {R"({"type": "NORMAL", "targets": [{"hit": "HIT"}, {"hit": "CRIT"}]})", "CRIT"},
        {R"({"type": "NORMAL", "targets": [{"hit": "HIT"}], "addTargets": [{"hit": "CRIT"}]})", "NORMAL"},
        {R"({"type": "CRIT", "targets": []})", "CRIT"},
        {R"({"targets": [{"hit": "MISS"}]})", ""},
    };
    for (const Case& c : table) {
        rt::Value object = json(c.attack);
        // An attack must have its ships and dialogs lists, or reading it throws. Adding them here
        // keeps the rows down to the keys that matter for the type.
        put(object, "ships", rt::Value(rt::make<rt::Array>()));
        put(object, "dialogs", rt::Value(rt::make<rt::Array>()));
        auto a = BattleRoundAttackVO::getInstanceByObject(object);
        // A null type is mapped to an empty text before the comparison, so the last row can state
        // its expectation as "".
        EXPECT_EQ(a->type.isNull() ? std::string() : a->type.toUtf8(), c.type) << c.attack;
        EXPECT_EQ(a->isCrit(), std::string(c.type) == "CRIT") << c.attack;
    }
}

TEST_F(BattleReportVOTest, ShipStateThresholds) {
    struct Case {
        int mp, supply;
        bool mpMax, noSupply;
    };
    // The charge counts as full from 100 upwards, so 99 is not full and 250 is. Supply is
    // insufficient at 0 and below, so 1 is enough and -4 is not. The rows mix the two answers in
    // all four combinations, which shows that they do not depend on each other.
    for (const Case& c : {Case{100, 1, true, false}, Case{99, 0, false, true}, Case{250, -4, true, true},
                          Case{0, 10, false, false}}) {
        auto s = rt::make<BattleShipStateVO>();
        s->mp = c.mp;
        s->supply = c.supply;
        EXPECT_EQ(s->isMpMax(), c.mpMax) << c.mp;
        EXPECT_EQ(s->isNotEnoughSupply(), c.noSupply) << c.supply;
    }
}

// The partners list of a side may mix bare ids with whole objects. Each entry keeps its position,
// and an entry that cannot be resolved becomes null instead of being dropped, so indices still
// match the report.
TEST_F(BattleReportVOTest, PartnersOfASide) {
    auto r = parse(kReport);
    auto list = r->original()->leftPlayer->partnersDataList;
    ASSERT_EQ(list->length(), 3u);
    // The kind of element tells its origin: an id gives the record of the static table, an object
    // gives a partner built from the report itself. Code that walks the list must handle both
    // types and null.
    auto fromTable = list->get(0).as<game::vo::inn::RecruitPartnerSimpleVO>();
    ASSERT_TRUE(fromTable) << "a partner id: the static partner table's entry";
    EXPECT_EQ(fromTable->header, u"P5");
    auto own = list->get(1).as<PartnerSimpleVO>();
    ASSERT_TRUE(own) << "an object: an owned partner";
    EXPECT_EQ(own->header, u"ph");
    EXPECT_TRUE(list->get(2).isNull()) << "an id the table does not hold: a null entry";
    // The player is read on its own here, outside a report, which leaves the current report
    // untouched.
    auto side = BattlePlayerVO::getInstanceByObject(json(R"({"partners": [null, {"role_partner_id": "8"}]})"));
    ASSERT_EQ(side->partnersDataList->length(), 2u);
    EXPECT_TRUE(side->partnersDataList->get(0).isNull()) << "an entry without data: a null entry";
    EXPECT_TRUE(side->partnersDataList->get(1).as<PartnerSimpleVO>());
}

TEST_F(BattleReportVOTest, AShipsCaptainComesFromTheReportTheModelHolds) {
    // The left side covers the ways an entry can lack a captain: id "0", an empty id and no
    // partner at all. The ship "both" stands in the formations of both sides with different
    // captains.
    auto r = parse(R"({"battles": [], "dialogs": [], "original": {"ships": [],
        "left": {"formation": [{"role_ship_id": "a", "partner": {"role_partner_id": "1", "title": "L"}},
                               {"role_ship_id": "b", "partner": {"role_partner_id": "0"}},
                               {"role_ship_id": "c", "partner": {"role_partner_id": ""}},
                               {"role_ship_id": "d"},
                               {"role_ship_id": "both", "partner": {"role_partner_id": "2", "title": "Left"}}]},
        "right": {"formation": [{"role_ship_id": "both", "partner": {"role_partner_id": "3", "title": "Right"}},
                                {"role_ship_id": "r", "partner": {"role_partner_id": "4", "title": "R"}}]}}})");
    auto ship = rt::make<BattleShipVO>();
    ship->role_ship_id = u"a";
    // Parsing has already made this the current report, yet the ship finds no captain: partner()
    // looks at the battle model and not at CURRENT_BATTLE_DATA.
    EXPECT_FALSE(ship->partner()) << "not before the battle model holds the report";
    game::model::FightModelLocator::getInstance()->battleReportData = r;
    struct Case {
        const char16_t* id;
        const char* title;  // null: no captain
    };
    // For "both" the right side's captain wins over the left's. An id found in neither formation,
    // such as "zz", gives no captain and raises no error.
    for (const Case& c : {Case{u"a", "L"}, Case{u"b", nullptr}, Case{u"c", nullptr}, Case{u"d", nullptr},
                          Case{u"both", "Right"}, Case{u"r", "R"}, Case{u"zz", nullptr}}) {
        // One ship object serves all rows with a changing id, so partner() has to look the captain
        // up on each call; a remembered answer would fail from the second row on.
        ship->role_ship_id = c.id;
        auto partner = ship->partner();
        if (!c.title) {
            EXPECT_FALSE(partner) << rt::String(c.id);
            continue;
        }
        ASSERT_TRUE(partner) << rt::String(c.id);
        EXPECT_EQ(partner->title.toUtf8(), c.title) << rt::String(c.id);
    }
}

TEST_F(BattleReportVOTest, AShipsRarityIsTheLastStaticShipOfItsModel) {
    struct Case {
        const char16_t* model;
        std::int32_t rare;
    };
    // M_0001 gives 2, from the later of its two static entries. A model the table does not hold
    // and a null model both give 0, so 0 also means that no static ship was found.
    for (const Case& c : {Case{u"M_0001", 2}, Case{u"M_0002", 4}, Case{u"B_0002", 0}, Case{nullptr, 0}}) {
        auto ship = rt::make<BattleShipVO>();
        ship->model = c.model ? rt::String(c.model) : rt::String();
        EXPECT_EQ(ship->rare(), c.rare) << (c.model ? rt::String(c.model) : rt::String(u"null"));
    }
}

TEST_F(BattleReportVOTest, TheHarbourWarPlayerReadsOnlyItsTitleAndRoles) {
    // The row also has a nickname and a partners value of 5. The ordinary reader rejects such
    // partners as no list; this one does not look at either key, so the nickname stays null and
    // the partner list empty.
    auto p = BattlePlayerVO::getInstanceByObject2(
        json(R"({"nickname": "n", "title": "T", "roles": [{"nickname": "a"}, {"nickname": "b"}], "partners": 5})"));
    EXPECT_EQ(p->title, u"T");
    EXPECT_TRUE(p->nickname.isNull());
    ASSERT_TRUE(p->roles);
    EXPECT_EQ(p->roles->length(), 2);
    EXPECT_EQ(p->partnersDataList->length(), 0u);
    // Roles that are no list and roles that are absent both leave the field empty without
    // throwing, so callers must test it before use.
    for (const char* object : {R"({"roles": 3})", "{}"}) {
        auto q = BattlePlayerVO::getInstanceByObject2(json(object));
        EXPECT_FALSE(q->roles) << object;
        EXPECT_TRUE(q->title.isNull()) << object;
    }
}

TEST(FightSkillVOTest, AttributesWithTheirDefaults) {
    // The short attributes w and h fill width and height. The offsets are signed, so a leftX of
    // "-4" is a legal value.
    game::vo::fight::FightSkillVO full(rt::XML::parse(
        u"<skillsSource name=\"Wave\" type=\"3\" sourceType=\"1\" w=\"10\" h=\"20\" leftX=\"-4\" leftY=\"6\" tip=\"t\" source=\"s\"/>"));
    EXPECT_EQ(full.width, 10u);
    EXPECT_EQ(full.height, 20u);
    // The class name is the fixed prefix "fight.skill." followed by the name attribute, with
    // nothing checked: an element without a name yields the bare prefix.
    EXPECT_EQ(full.className(), u"fight.skill.Wave");
    game::vo::fight::FightSkillVO bare(rt::XML::parse(u"<skillsSource/>"));
    EXPECT_EQ(bare.width, 0u) << "no w: width 0";
    EXPECT_EQ(bare.type, 0u);
    EXPECT_EQ(bare.leftX, 0);
    EXPECT_EQ(bare.name, u"");
    EXPECT_EQ(bare.tip, u"");
    EXPECT_EQ(bare.source, u"");
    EXPECT_EQ(bare.className(), u"fight.skill.") << "an empty name too";
}

}  // namespace
