// The formation value objects (slots, the parser over the static tables, the bindable
// formation model) and the dock model's skills and notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/fleet/DockInfoVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/fleet/SlotConfigVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::vo::fleet::DockInfoVO;
using game::vo::fleet::FormationSimpleVO;
using game::vo::fleet::FormationVO;
using game::vo::fleet::SlotConfigVO;
using testsupport::json;

// The static formations and skills: formation 1 (skill 11) opens slot 3 at level 5 and slot 8
// at level 4; skill 11 is the formation skill, 21 a supply skill.
void staticTables() {
    // Must run before a formation or dock skill is built in a test that counts on these tables,
    // since both look up their static records.
    auto res = testsupport::JsonResource::install();
    res->json[u"FormationsStaticData"] = json(R"([{"formation_id": 1, "skill_id": 11, "title": "static",
        "slots": [{"slot": 1, "open": "true", "skill_level": 1}, {"slot": 3, "open": "false", "skill_level": 5},
                  {"slot": 8, "open": "false", "skill_level": 4}]}])");
    res->json[u"SkillsStaticData"] = json(R"([{"skill_id": 11, "name": "wedge", "title": "Wedge", "introduction": "Tight.", "level": 1},
        {"skill_id": 21, "title": "Victualling", "level": 1}])");
}

// Writes each slot as its number and "o" or "c" for open or closed, in list order, so the static
// formation reads "1o,3c,8c". An entry of another class shows as "?".
std::string slotsOf(const FormationSimpleVO& f) {
    std::string out;
    for (const rt::Value& v : f.slots->items()) {
        auto s = v.as<SlotConfigVO>();
        out += (out.empty() ? "" : ",") + (s ? std::to_string(s->slot) + (s->isOpen() ? "o" : "c") : std::string("?"));
    }
    return out;
}

// The comparison is exact and minds the case, so "TRUE" and "1" leave a slot closed.
TEST(FleetVOTest, ASlotIsOpenOnlyForTheTextTrue) {
    const struct {
        const char* open;
        bool isOpen;
    } rows[] = {{"true", true}, {"TRUE", false}, {"1", false}, {"", false}};
    for (const auto& r : rows) {
        // The key the class does not know is there to show that it is passed over and the slot
        // number still read.
        auto s = SlotConfigVO::getInstanceByObject(json(std::string(R"({"slot": 2, "unknown": 1, "open": ")") + r.open + "\"}"));
        EXPECT_EQ(s->isOpen(), r.isOpen) << r.open;
        EXPECT_EQ(s->slot, 2u);
    }
}

// Three sources meet in one formation. The open slots come from the reply alone, so formation 1
// without slots has none, although its static row lists three. The static row gives the skill's id
// and the level each slot needs. The title comes from that skill, "Wedge", and not from the static
// row, which says "static". Formation 9 has no static row and keeps its own title, and entries in
// slots that are no objects are dropped.
TEST(FleetVOTest, AFormationTakesTheReplySlotsAndTheStaticSkillAndSlotLevels) {
    staticTables();
    const struct {
        const char* row;
        const char* slots;
        const char* title;
        const char* require3;
    } rows[] = {
        {R"({"formation_id": 1, "slots": [{"slot": 5, "open": "true"}, {"slot": 2, "open": "false"}]})", "5o,2c", "Wedge", "5"},
        {R"({"formation_id": 1})", "", "Wedge", "5"},
        // A formation the static table lacks: its own texts, no slot levels.
        {R"({"formation_id": 9, "title": "own", "slots": [{"slot": 4, "open": "true"}]})", "4o", "own", ""},
        // Bad shapes: slots that is no list, entries that are no objects, fields of the wrong type.
        {R"({"formation_id": 1, "slots": 7})", "", "Wedge", "5"},
        {R"({"formation_id": 1, "slots": [3, null, "x", {"slot": 6, "open": "true"}]})", "6o", "Wedge", "5"},
        {R"({"formation_id": "x", "skill_id": [1], "slotsHashMap": 4})", "", "", ""},
        {"null", "", "", ""},
    };
    for (const auto& r : rows) {
        auto f = FormationSimpleVO::getInstanceByObject(json(r.row));
        EXPECT_EQ(slotsOf(*f), r.slots) << r.row;
        EXPECT_EQ(f->title.toUtf8(), r.title) << r.row;
        EXPECT_EQ(f->getSkill_require_value(3).toUtf8(), r.require3) << r.row;
    }
    auto f = FormationSimpleVO::getInstanceByObject(json(R"({"formation_id": 1})"));
    // The reply has no skill_id. The 11 comes from the static formation and then leads to the
    // skill's name and introduction.
    EXPECT_EQ(f->skill_id, 11u);
    EXPECT_EQ(f->skill_name.toUtf8(), "wedge");
    EXPECT_EQ(f->introduction.toUtf8(), "Tight.");
    EXPECT_EQ(f->getSkill_require_value(8).toUtf8(), "4");
    // Slot 2 has no entry in the static row, and the answer is an empty text rather than "0".
    EXPECT_EQ(f->getSkill_require_value(2).toUtf8(), "");
    // The static table's own rows carry their slots and no slot levels.
    auto own = game::common::StaticData::getInstance()->formationsStaticData()->getValueByKey(rt::Value(1)).as<FormationSimpleVO>();
    ASSERT_TRUE(own);
    EXPECT_EQ(slotsOf(*own), "1o,3c,8c");
    // Only formations built from a reply get the map of slot levels, so code that reads it from a
    // static row must expect null.
    EXPECT_FALSE(own->slotsHashMap);
}

// The list has ids 4, 7 and 9. Selecting the entry at index 2 sets formation_id to 2 and not to 9.
TEST(FleetVOTest, SelectingAFormationSetsItsPositionAsTheFormationId) {
    staticTables();
    auto vo = rt::make<FormationVO>();
    auto list = rt::make<game::utils::HashMap>();
    for (int id : {4, 7, 9}) list->add(rt::Value(FormationSimpleVO::getInstanceByObject(json("{\"formation_id\": " + std::to_string(id) + "}"))));
    // The list has to be set before a selection, because the position is looked up in it.
    vo->formationList(list);
    vo->selectedFormation(list->getValueByIndex(2).as<FormationSimpleVO>());
    EXPECT_EQ(vo->formation_id, 2u);
    // This object has id 4 like the first entry but is another instance, so the search goes by
    // identity and finds nothing. The resulting -1 is stored in an unsigned field and reads as
    // 0xFFFFFFFF.
    vo->selectedFormation(FormationSimpleVO::getInstanceByObject(json(R"({"formation_id": 4})")));
    EXPECT_EQ(vo->formation_id, 0xFFFFFFFFu);  // not in the list
}

TEST(FleetVOTest, TheDockSkillsAreTheDocksOwnCopiesAndTheStaticRecordKeepsItsLevel) {
    staticTables();
    auto info = rt::make<DockInfoVO>();
    info->skill1_id = 21;
    info->skill1_level = 3;
    // The first call finds the static skill by skill1_id, makes the dock's copy and gives it the
    // dock's level, 3 instead of the static 1.
    auto first = info->skill1();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 3u);
    EXPECT_EQ(first->title.toUtf8(), "Victualling");
    info->skill1_level = 6;
    auto second = info->skill1();
    // The second call returns the same copy with its level brought up to 6, so a reference kept
    // from the first call shows the new level as well.
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(second->level, 6u);
    auto statics = game::common::StaticData::getInstance()->skillsStaticData()->getValueByKey(rt::Value(21)).as<game::vo::skills::SkillVO>();
    ASSERT_TRUE(statics);
    EXPECT_NE(statics.get(), first.get());
    EXPECT_EQ(statics->level, 1u);
    info->skill2_id = 99;
    // The static table has no skill 99, and the result is null, which callers have to check for.
    EXPECT_FALSE(info->skill2());
}

TEST(FleetVOTest, TheDockModelAnnouncesOnlyRealChanges) {
    auto info = rt::make<DockInfoVO>();
    // The listener captures this pointer by value, so the list lives as long as either the
    // listener or the test needs it.
    auto heard = std::make_shared<std::vector<std::string>>();
    info->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [heard](rt::Event& e) {
        heard->push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
    });
    // Each value is set twice and announced once. The second round sets equal values, which adds
    // nothing to the list.
    info->coins(1200);
    info->supplies(40);
    info->coins(1200);
    info->supplies(40);
    EXPECT_EQ(*heard, (std::vector<std::string>{"coins", "supplies"}));
}

}  // namespace
