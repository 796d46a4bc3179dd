#include "game/module/corps/OutCorps.h"

#include "game/model/CorpsModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsVO.h"

namespace game::module::corps {

RT_DEFINE_CLASS(OutCorps, "game.module.corps.OutCorps") { c.constructible(); }

OutCorps::OutCorps() = default;
OutCorps::~OutCorps() = default;

void OutCorps::updateFortInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    using vo::corps::CorpsFortVO;
    const auto forts = model::CorpsModelLocator::getInstance()->corpsVO->fortsHashMap();
    if (!vo || !forts || forts->length() == 0) return;
    const auto fortAt = [&](int i) { return forts->getValueByIndex(i).as<CorpsFortVO>(); };
    bool outerFell = false;
    for (int i = 0; i < forts->length(); ++i) {
        const auto fort = fortAt(i);
        if (!fort || !fort->boss || rt::toString(rt::Value(fort->boss->boss_id)) != vo->id) continue;
        fort->boss->life = vo->life;
        if (vo->life <= 0) {
            fort->is_allow_enter = false;
            outerFell = outerFell || fort->category == CorpsFortVO::FORT_OUTER_DEFENCE;
        }
    }
    // A second pass, so that an inner fort listed before the fallen outer one opens too.
    if (!outerFell) return;
    for (int i = 0; i < forts->length(); ++i) {
        const auto fort = fortAt(i);
        if (fort && fort->category == CorpsFortVO::FORT_INTER_DEFENCE && fort->boss && fort->boss->life > 0)
            fort->is_allow_enter = true;
    }
}

}  // namespace game::module::corps
