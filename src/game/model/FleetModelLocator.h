/*
 * Declares the singleton that shares one set of fleet value objects with its readers. The fields
 * are public and replaceable, while the two list methods are const and return their maps without
 * touching those fields.
 */
#pragma once
// The fleet model: formations, the skills being compared and the ship-spirit cards.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class FleetModelLocator : public rt::Object, public rt::Singleton<FleetModelLocator> {
    RT_CLASS(FleetModelLocator, rt::Object)
public:
    explicit FleetModelLocator(Token);

    rt::Ref<vo::fleet::FormationVO> formationVO;
    // Null until somebody assigns it, as is skillVO2.
    rt::Ref<vo::skills::SkillVO> skillVO;
    rt::Ref<vo::skills::SkillVO> skillVO2;
    rt::Ref<vo::fleet::SpiritDivinationPerfectVO> spiritDivinationPerfectVO;
    rt::Ref<vo::fleet::SpiritSelectCardVO> spiritSelectCardVO;

    rt::Ref<utils::HashMap> getShowList(const rt::Value& formations) const;
    rt::Ref<utils::HashMap> getCardList(const rt::Value& arr) const;
};

}  // namespace game::model
