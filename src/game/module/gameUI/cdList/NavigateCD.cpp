/*
 * Configures the shared cool-down widget for sailing and names the window to open; counting,
 * drawing and record handling are inherited from CDWidget unchanged.
 */
#include "game/module/gameUI/cdList/NavigateCD.h"

#include "game/module/feature/FeatureViewKey.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(NavigateCD, "game.module.gameUI.cdList.NavigateCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
// Values are matched by position; the trailing fields left out here keep the defaults of Traits.
const CDWidget::Traits kTraits{u"navigate",
                           u"navigate",
                           feature::FeatureViewKey::CD_NAVIGATE,
                           CoolDownSimpleVO::NAVIGATE_TYPE,
                           u"200423",
                           u"200400",
                           u"200424",
                           u"200423"};
}  // namespace

NavigateCD::NavigateCD() : CDWidget(kTraits) {}

void NavigateCD::openWindow() { navigate::showNavigate(); }

}  // namespace game::module::gameUI::cdList
