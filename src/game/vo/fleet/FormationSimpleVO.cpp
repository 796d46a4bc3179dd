/*
 * Builds a formation by layering sources. The row's members come first, because its id finds the
 * static formation; that supplies the skill id and the slot definitions, and the skill's record
 * supplies the texts. The row's own slots are read last and kept apart from the defined ones,
 * which getSkill_require_value consults.
 */
#include "game/vo/fleet/FormationSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/SlotConfigVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(FormationSimpleVO, "game.vo.fleet.FormationSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"formation_id", &FormationSimpleVO::formation_id)
        .var(u"name", &FormationSimpleVO::name)
        .var(u"title", &FormationSimpleVO::title)
        .var(u"introduction", &FormationSimpleVO::introduction)
        .var(u"skill_id", &FormationSimpleVO::skill_id)
        .var(u"skill_name", &FormationSimpleVO::skill_name)
        .var(u"skill_title", &FormationSimpleVO::skill_title)
        .var(u"slots", &FormationSimpleVO::slots)
        .var(u"slotsHashMap", &FormationSimpleVO::slotsHashMap)
        .getter(u"hashMapKey", &FormationSimpleVO::hashMapKey)
        .constructible();
}

FormationSimpleVO::FormationSimpleVO() : slots(rt::make<rt::Array>()) {}

rt::Value FormationSimpleVO::hashMapKey() const { return rt::Value(formation_id); }

// Answers from the static definition's slots, not from the row's list in slots.
rt::String FormationSimpleVO::getSkill_require_value(std::int32_t id) const {
    if (!slotsHashMap) return rt::String::empty();
    auto slot = slotsHashMap->getValueByKey(rt::Value(id)).as<SlotConfigVO>();
    if (!slot) return rt::String::empty();
    return rt::numberToString(slot->skill_level);
}

rt::Ref<FormationSimpleVO> FormationSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FormationSimpleVO>();
    // Both slot members are left out of the copy: slots is converted below, and slotsHashMap comes
    // from the definition only.
    VOUtil::copyRow(*vo, object, {u"slots", u"slotsHashMap"});
    auto& statics = game::common::StaticData::getInstance();
    if (auto known = statics->entryOf(statics->formationsStaticData(), vo->hashMapKey()).as<FormationSimpleVO>()) {
        // The definition's skill replaces any the row gave, and the text lookup below depends on
        // it.
        vo->skill_id = known->skill_id;
        const auto skillTable = statics->skillsStaticData();
        // Without a skill table or record, the texts keep what the row supplied.
        if (auto skill = skillTable ? skillTable->getValueByKey(rt::Value(vo->skill_id)).as<skills::SkillVO>() : nullptr) {
            // The formation shows its skill's name and title as its own, so both pairs hold equal
            // text.
            vo->name = vo->skill_name = skill->name;
            vo->title = vo->skill_title = skill->title;
            vo->introduction = skill->introduction;
        }
        // Created even when the definition lists no slots, so a known formation has a map, if an
        // empty one.
        vo->slotsHashMap = rt::make<utils::HashMap>();
        if (known->slots)
            for (const rt::Value& s : known->slots->items())
                if (s.as<SlotConfigVO>()) vo->slotsHashMap->add(s);
    }
    auto row = object.as<rt::DynObject>();
    // A missing member, or one that is not a list, leaves the empty array made by the constructor.
    if (row && row->hasOwn(u"slots")) {
        if (auto list = row->get(u"slots").as<rt::Array>()) {
            vo->slots = rt::make<rt::Array>();
            for (const rt::Value& s : list->items())
                if (s.as<rt::DynObject>()) vo->slots->push(rt::Value(SlotConfigVO::getInstanceByObject(s)));
        }
    }
    return vo;
}

}  // namespace game::vo::fleet
