/*
 * Chooses the arrow in the partners window from the open tab, the partner model and the current
 * task. The window's view supplies the button points, and the result tells the caller whether the
 * step is taken.
 */
#include "game/module/guide/GuidePartnersManager.h"

#include "game/common/WindowName.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/partners/IPartners.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuidePartnersManager, "game.module.guide.GuidePartnersManager") {}

using common::WindowName;

bool GuidePartnersManager::isGotoGuidePartnersManager() {
    if (!ready() || !windowStart()) return false;
    const auto model = model::PartnersModelLocator::getInstance()->partnersVO;
    const auto partners = window<partners::IPartners>();
    if (onTab(WindowName::PARTNERS_TRAINING_TAB)) {
        // Without a selected partner the step is left unclaimed, before any button is looked up.
        if (!model || !model->seletePartner()) return false;
        if (_main->taskID() == TASK_POTENTIAL_ID) {
            // A null point draws no arrow, yet the step still counts as taken, because the return
            // below does not depend on p.
            if (const auto p = partners ? partners->getPotentialBtnPoint() : nullptr) arrowAt(p, u"040287");
        } else if (const auto p = partners ? partners->getTrainBtnPoint() : nullptr) {
            arrowAt(p, u"040234");
        }
        return true;
    }
    if (onTab(WindowName::PARTNERS_POST_TAB) && model && model->jobsHashMap()) {
        if (const auto p = partners ? partners->getDistributionBtn() : nullptr) arrowAt(p, u"040272");
        return true;
    }
    return false;
}

}  // namespace game::module::guide
