#pragma once
// The governor window: a tab window of five tabs, in bar order the peerage promotion
// ("promotionPeerageTab"), the peerages ("peeragesTab"), the harbour investment ("investTab",
// InvestTab), the harbour arena ("harborArenaTab") and the harbour war ("harborWarTab"). Building
// it makes the governor front controller (GovernorController), so the governor requests on
// Constants::MN_GOVERNOR are served from then on; a tab's "close" closes the window as its close
// button does. Each show applies the tab button rule: in the new sea the investment and arena
// buttons are hidden and the war button shown; elsewhere the investment button is shown when
// feature 34 is open, the arena button when 33 is (each left as it was otherwise) and the war
// button hidden. The window, its tabs and controller stay for the run.
//
//   auto m = Governor::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_GOVERNOR: npc (name), and one element per tab.
#include "game/module/TabWindow.h"
#include "game/module/governor/IGovernor.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::governor {

class InvestTab;
class HarborArenaTab;
class PeeragesTab;
class PromotionPeerageTab;
class HarborWarTab;

class Governor : public TabWindow, public IGovernor, public rt::Singleton<Governor> {
    RT_CLASS(Governor, TabWindow)
public:
    explicit Governor(Token);
    void onCreated(Token);
    static rt::Ref<Governor> instance() { return getInstance(); }

    rt::Ref<rt::Point> getPromotionBtnPoint() override;
    rt::Ref<rt::Point> getReportBtnPoint() override;
    rt::Ref<rt::Point> getFightBtnPoint() override;
    rt::Ref<rt::Point> getInputPoint() override;
    void initPageDataHandler() override;

    const rt::Ref<InvestTab>& investTab() const { return _investTab; }
    const rt::Ref<HarborArenaTab>& harborArenaTab() const { return _harborArenaTab; }
    const rt::Ref<PeeragesTab>& peeragesTab() const { return _peeragesTab; }
    const rt::Ref<PromotionPeerageTab>& promotionPeerageTab() const { return _promotionPeerageTab; }
    const rt::Ref<HarborWarTab>& harborWarTab() const { return _harborWarTab; }

protected:
    void startup() override;

private:
    void init();
    void onClose(rt::Event& e);
    void setTabButtonVisible(const rt::String& name, bool visible);

    rt::Ref<InvestTab> _investTab;
    rt::Ref<HarborArenaTab> _harborArenaTab;
    rt::Ref<PeeragesTab> _peeragesTab;
    rt::Ref<PromotionPeerageTab> _promotionPeerageTab;
    rt::Ref<HarborWarTab> _harborWarTab;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::governor
