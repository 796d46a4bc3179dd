#pragma once
// One fleet formation, keyed by its id: its skill and texts, the slots its source lists, and
// the slots of its static definition (slotsHashMap, by slot number; null for a formation the
// static table lacks, and for the static table's own rows).
//
//   auto f = FormationSimpleVO::getInstanceByObject(row);   // static table, reply or "formation"
//   f->getSkill_require_value(3);                           // "5": slot 3 opens at skill level 5
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::fleet {

class FormationSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FormationSimpleVO, rt::Object)
public:
    FormationSimpleVO();

    std::uint32_t formation_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::uint32_t skill_id = 0;
    rt::String skill_name = rt::String::empty();
    rt::String skill_title = rt::String::empty();
    // SlotConfigVO, in the source's order.
    rt::Ref<rt::Array> slots;
    rt::Ref<utils::HashMap> slotsHashMap;

    rt::Value hashMapKey() const override;
    // The skill level at which slot id opens, as decimal digits; "" without slotsHashMap or
    // without that slot in it.
    rt::String getSkill_require_value(std::int32_t id) const;
    // A new formation from one source row: its members by name, then the skill, texts and
    // slot definitions of the static formation of the same id, then the row's own "slots" (a
    // list; its entries that are not objects are left out).
    static rt::Ref<FormationSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
