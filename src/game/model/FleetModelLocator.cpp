/*
 * Publishes the fleet model's five references to reflection, creates three of them at construction
 * and turns raw lists into maps of value objects. Both list methods hand the whole job to
 * ModelLists::build and differ only in the row type.
 */
#include "game/model/FleetModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/skills/SkillVO.h"

namespace game::model {

RT_DEFINE_CLASS(FleetModelLocator, "game.model.FleetModelLocator") {
    c.var(u"formationVO", &FleetModelLocator::formationVO)
        .var(u"skillVO", &FleetModelLocator::skillVO)
        .var(u"skillVO2", &FleetModelLocator::skillVO2)
        .var(u"spiritDivinationPerfectVO", &FleetModelLocator::spiritDivinationPerfectVO)
        .var(u"spiritSelectCardVO", &FleetModelLocator::spiritSelectCardVO);
}

// skillVO and skillVO2 are left out here and so start null; code that reads them before they are
// assigned must test them first.
FleetModelLocator::FleetModelLocator(Token)
    : formationVO(rt::make<vo::fleet::FormationVO>()),
      spiritDivinationPerfectVO(rt::make<vo::fleet::SpiritDivinationPerfectVO>()),
      spiritSelectCardVO(rt::make<vo::fleet::SpiritSelectCardVO>()) {}

// Stores nothing in the model: the map goes to the caller alone.
rt::Ref<utils::HashMap> FleetModelLocator::getShowList(const rt::Value& formations) const {
    return ModelLists::build<vo::fleet::FormationSimpleVO>(formations);
}
rt::Ref<utils::HashMap> FleetModelLocator::getCardList(const rt::Value& arr) const {
    return ModelLists::build<vo::shipyard::SpiritCardVO>(arr);
}

}  // namespace game::model
