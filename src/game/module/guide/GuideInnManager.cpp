/*
 * Drives the guide arrow in the inn from two sides. The guide check asks for the current step and
 * gets the refresh or enlist button. The partner tab's own report moves the arrow to the recruit
 * button, since the check declines once partners are on offer.
 */
#include "game/module/guide/GuideInnManager.h"

#include "game/common/WindowName.h"
#include "game/model/InnModelLocator.h"
#include "game/module/inn/IInn.h"
#include "game/utils/HashMap.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideInnManager, "game.module.guide.GuideInnManager") {}

using common::WindowName;

namespace {
// Null means that the inn data or its map is absent. The check treats that like an empty offer,
// while hideGuideRefreshPartner leaves the arrow alone.
rt::Ref<utils::HashMap> offeredPartners() {
    const auto info = model::InnModelLocator::getInstance()->innInfo;
    return info ? info->recruitPartnerHashMap() : nullptr;
}
}  // namespace

bool GuideInnManager::isGotoGuideInnManager() {
    if (!ready() || !windowStart()) return false;
    const auto inn = window<inn::IInn>();
    if (onTab(WindowName::INN_PARTNER_TAB)) {
        const auto offered = offeredPartners();
        // With partners on offer the step is declined, so guideScene goes on to ask the managers
        // after this one.
        if (offered && offered->length() > 0) return false;
        arrowAt(inn ? inn->getRefreshBtnPoint() : nullptr, u"040251");
        return true;
    }
    if (onTab(WindowName::INN_SAILORS_TAB)) {
        arrowAt(inn ? inn->getSailorRaisedBtn() : nullptr, u"040252");
        return true;
    }
    return false;
}

void GuideInnManager::hideGuideRefreshPartner() {
    if (!ready() || !windowStart()) return;
    if (!onTab(WindowName::INN_PARTNER_TAB) || !offeredPartners()) return;
    const auto inn = window<inn::IInn>();
    arrowAt(inn ? inn->getBuyBtnPoint() : nullptr, u"040250", 4, 1);
}

}  // namespace game::module::guide
