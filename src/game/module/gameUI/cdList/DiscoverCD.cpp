/*
 * Sets the CDWidget skeleton up for discovery voyages: the constants go through TokenCDWidget to
 * the base, and openWindow leads to the discovery screen.
 */
#include "game/module/gameUI/cdList/DiscoverCD.h"

#include "game/components/TextLink.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(DiscoverCD, "game.module.gameUI.cdList.DiscoverCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
// The values are matched to Traits by position, and most are strings, so two swapped ones would
// still compile. The empty announce means setLeftTime sends no event; clears is left at its
// default, true.
const CDWidget::Traits kTraits{u"discover",
                           u"discover",
                           feature::FeatureViewKey::CD_DISCOVER,
                           CoolDownSimpleVO::DISCOVER_TYPE,
                           u"200418",
                           u"200400",
                           u"200419",
                           u"200418",
                           u"",
                           u"",
                           u"110505",
                           u"200418",
                           1};
}  // namespace

DiscoverCD::DiscoverCD() : TokenCDWidget(kTraits) {
    cdText->defaultToolTip = true;
    cdText->setName(u"discoverCDText");
}

void DiscoverCD::openWindow() { discover::showDiscover(); }

}  // namespace game::module::gameUI::cdList
