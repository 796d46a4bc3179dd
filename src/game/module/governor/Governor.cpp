/*
 * Assembles the governor window from its five tabs and decides on each show which tab buttons can
 * be seen. The constructor passes on just the title, the npc and the window name; the tabs are
 * made in init, which runs from onCreated, so the getters and the forwarding methods depend on
 * that step having run. The point getters and initPageDataHandler hold no logic of their own: each
 * passes the call to the tab that owns the button or the data.
 */
#include "game/module/governor/Governor.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/controls/GovernorController.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/governor/HarborArenaTab.h"
#include "game/module/governor/HarborWarTab.h"
#include "game/module/governor/InvestTab.h"
#include "game/module/governor/PeeragesTab.h"
#include "game/module/governor/PromotionPeerageTab.h"
#include "game/mvc/control/FrontController.h"
#include "rt/Point.h"

namespace game::module::governor {

RT_DEFINE_CLASS(Governor, "game.module.governor.Governor") { c.implements<IGovernor>().staticInstance(); }

using common::lang;
using common::WindowName;

Governor::Governor(Token)
    : TabWindow(lang(u"200900"), npcOf(common::Constants::UIC_GOVERNOR()), WindowName::GOVERNOR_WINDOW) {
    setName(u"governor");
}

void Governor::onCreated(Token) { init(); }

void Governor::init() {
    // Installed before the tabs exist, so that a request a tab sends on MN_GOVERNOR, such as the
    // arena tab's when it starts up, finds its handler.
    mvc::control::FrontController::install<controls::GovernorController>();
    _investTab = rt::make<InvestTab>();
    _harborArenaTab = rt::make<HarborArenaTab>();
    _peeragesTab = rt::make<PeeragesTab>();
    _promotionPeerageTab = rt::make<PromotionPeerageTab>();
    _harborWarTab = rt::make<HarborWarTab>();
    // The order of these calls, not the order in which the tabs are made above, is the order of
    // the bar.
    addPanel(_promotionPeerageTab, WindowName::GOVERNOR_PROMOTION_TAB, lang(u"201200"), lang(u"201201"), true);
    addPanel(_peeragesTab, WindowName::GOVERNOR_PEERAGES_TAB, lang(u"201100"), lang(u"201101"), true);
    addPanel(_investTab, WindowName::GOVERNOR_INVEST_TAB, lang(u"200901"), lang(u"200902"), true);
    addPanel(_harborArenaTab, WindowName::GOVERNOR_HARBOR_ARENA_TAB, lang(u"201000"), lang(u"201001"), true);
    addPanel(_harborWarTab, WindowName::GOVERNOR_HARBOR_WAR_TAB, lang(u"3300001"), lang(u"3300002"), true);
    // Each tab is held as a GameSprite so that one loop can serve five classes. The arena tab's
    // backHandle is one sender of this event.
    for (const rt::Ref<display::GameSprite>& tab : {rt::Ref<display::GameSprite>(_investTab),
                                                    rt::Ref<display::GameSprite>(_harborArenaTab),
                                                    rt::Ref<display::GameSprite>(_peeragesTab),
                                                    rt::Ref<display::GameSprite>(_promotionPeerageTab),
                                                    rt::Ref<display::GameSprite>(_harborWarTab)})
        _closeListeners.on(*tab, u"close", this, &Governor::onClose);
}

void Governor::setTabButtonVisible(const rt::String& name, bool visible) {
    // A name without a button is passed over silently.
    if (const auto btn = getTabBtnByName(name)) btn->setVisible(visible);
}

void Governor::startup() {
    TabWindow::startup();
    if (model::MainModelLocator::getInstance()->isNewSea()) {
        setTabButtonVisible(WindowName::GOVERNOR_INVEST_TAB, false);
        setTabButtonVisible(WindowName::GOVERNOR_HARBOR_ARENA_TAB, false);
        setTabButtonVisible(WindowName::GOVERNOR_HARBOR_WAR_TAB, true);
        // Leaving here keeps the feature checks below from showing the two buttons just hidden.
        return;
    }
    const auto& features = model::FeatureModelLocator::getInstance();
    if (features->isShowFeature(feature::FeatureName::GOVERNOR_INVEST))
        setTabButtonVisible(WindowName::GOVERNOR_INVEST_TAB, true);
    if (features->isShowFeature(feature::FeatureName::GOVERNOR_CHALLENGE))
        setTabButtonVisible(WindowName::GOVERNOR_HARBOR_ARENA_TAB, true);
    setTabButtonVisible(WindowName::GOVERNOR_HARBOR_WAR_TAB, false);
}

// The close handler is given a null event on this path, so it must not read from it.
void Governor::onClose(rt::Event&) { click_closeBtn(nullptr); }

rt::Ref<rt::Point> Governor::getInputPoint() { return _investTab->getInputPoint(); }
// Null while the tab's fight button is hidden, so callers have to test the result.
rt::Ref<rt::Point> Governor::getFightBtnPoint() { return _harborArenaTab->getFightBtnPoint(); }
rt::Ref<rt::Point> Governor::getReportBtnPoint() { return _peeragesTab->getReportBtnPoint(); }
rt::Ref<rt::Point> Governor::getPromotionBtnPoint() {
    return _promotionPeerageTab->getPromotionBtnPoint();
}

void Governor::initPageDataHandler() {
    _harborWarTab->initPageDataHandler();
}

}  // namespace game::module::governor
