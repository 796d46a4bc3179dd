#pragma once
// The dock supply panel: what the dock can load now and its coin price, the fleet's supplies
// against their maximum, the two supply skills (links to the skills window), the supply tokens
// and the supply cool-down's count-down, with the load button (through the cool-down check),
// cancel, a token purchase and the cool-down's clearing. One panel for the run, opened by the
// HUD, the task guide and a reply that lacks supplies, always through showPanel; it stays
// horizontally centred, 130 px from the top.
//
//   DockSupplyPanel::showPanel();
//
// Layout: MainCity.xml "dock" (canSuppleyText, needMemoyText, leftTimesText, leverText,
// upSuppleyText, holdText, supplyBtn, cancelBtn, clearCDBtn, clearToken; "cdText" places the
// count-down); the count-down's styles are GameUI.xml "cdList/normal" style1..style3.
// It redraws on the dock's supplies and coins, the supply cool-down and the role (a reply
// applies its cool-downs before its role). The count-down ticks on the shared one-second timer
// under the panel's class name while the supply cool-down has time left (also while the panel
// is closed). Without a queue in the supply cool-down the load and clear buttons do nothing
// (logged).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/TopCentredPanel.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::dock {

class DockSupplyPanel : public TopCentredPanel, public rt::Singleton<DockSupplyPanel> {
    RT_CLASS(DockSupplyPanel, TopCentredPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit DockSupplyPanel(Token);
    void onCreated(Token);

    // The key of the panel's listener on the shared timer: its class name.
    rt::String getKey() const;

    rt::Ref<display::GameTextField> canSuppleyText, needMemoyText, leftTimesText, leverText, upSuppleyText, holdText;
    rt::Ref<components::Button> supplyBtn, cancelBtn, clearToken;
    rt::Ref<rt::DisplayObject> clearCDBtn;
    rt::Ref<components::TextLink> cdText;
    std::int32_t paddingLeft = 10;
    // Which count-down style is on (1, 2 or 3; 0 before the first).
    std::int32_t cdStyle() const { return _cdStyle; }
    double leftTime() const { return _leftTime; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void click_clearCDBtn(rt::MouseEvent& e);
    void clearCDTooltipBind();
    void click_clearToken(rt::MouseEvent& e);
    void click_lever(rt::MouseEvent& e);
    void click_lever2(rt::MouseEvent& e);
    void review();
    void suppliesChanged(const rt::Value& value);
    void roleChanged(const rt::Value& value);
    void coinsChanged(const rt::Value& value);
    void supplyCDChange(const rt::Value& value);
    void onTimer(rt::TimerEvent& e);
    void onClick(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void stopTimer();
    void setCdStyle(std::int32_t which);

    rt::Value _style1 = rt::null, _style2 = rt::null, _style3 = rt::null;
    double _leftTime = 0;  // not yet known: no count-down
    std::int32_t _cdStyle = 0;
    rt::String _timerKey;
    rt::Connections _buttonListeners;  // supply and cancel, for the run
    rt::Connections _shownListeners;   // from startup to reset
    game::utils::bind::Bindings _bindings;
    game::utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::dock
