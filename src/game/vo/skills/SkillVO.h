#pragma once
// A captain's skill, keyed by its id: its name key (also its icon's and its layout element's
// name), texts, category code, levels and the condition of its next study.
//
// The static skill table (StaticData::skillsStaticData) is made of these and is never written
// after it is built: a reader that sets a level (the inn, the dock) takes its own copy with
// staticCopy(id).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::skills {

class SkillCondition;

class SkillVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SkillVO, rt::Object)
public:
    // The category codes.
    static constexpr const char16_t* SN = u"SN";
    static constexpr const char16_t* ST = u"ST";
    static constexpr const char16_t* SB = u"SB";
    static constexpr const char16_t* SF = u"SF";
    static constexpr const char16_t* SM = u"SM";

    std::uint32_t skill_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String category = rt::String::empty();
    std::uint32_t level = 0;
    // Levels counted in level that do not come from study.
    std::uint32_t addition_level = 0;
    std::uint32_t base_level = 0;
    // The highest level study can reach (compared with level - addition_level).
    std::uint32_t max_level = 0;
    // The server lets the skill be studied now.
    bool upgradable = false;
    // The condition of the next study (the source's "condition"; null without one).
    rt::Ref<SkillCondition> skillCondition;
    // Kept empty: the source's "condition" is an object, read into skillCondition.
    rt::String condition = rt::String::empty();

    rt::Value hashMapKey() const override;
    // Whether study has not reached max_level yet (level - addition_level, never wrapping).
    bool belowMaxLevel() const;

    // A new SkillVO from one reply or table object (members copied by name); the static table's
    // entry of its id, when there is one, gives the name, title, introduction and category.
    static rt::Ref<SkillVO> getInstanceByObject(const rt::Value& object);
    // A copy of the static table's entry of that id (null when there is none): the copy a
    // reader may change.
    static rt::Ref<SkillVO> staticCopy(std::uint32_t skillId);
    // A copy of this skill (the condition shared: it is never changed after it is built).
    rt::Ref<SkillVO> copy() const;
};

}  // namespace game::vo::skills
