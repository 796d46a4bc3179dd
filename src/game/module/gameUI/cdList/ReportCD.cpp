/*
 * Configures the shared cool-down widget for the peerage report and supplies the peerages tab of
 * the governor window as the one to open, leaving counting and drawing to CDWidget.
 */
#include "game/module/gameUI/cdList/ReportCD.h"

#include "game/common/WindowName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(ReportCD, "game.module.gameUI.cdList.ReportCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
// Fields after the eighth keep the defaults of Traits.
const CDWidget::Traits kTraits{
    u"report", u"report", feature::FeatureViewKey::CD_REPORT, CoolDownSimpleVO::REPORT_TYPE, u"201100", u"200400",
    u"201123", u"201100"};
}  // namespace

ReportCD::ReportCD() : CDWidget(kTraits) {}

void ReportCD::openWindow() { governor::showGovernor(common::WindowName::GOVERNOR_PEERAGES_TAB); }

}  // namespace game::module::gameUI::cdList
