#pragma once
// The enhancement tab's advanced area while a ship trains: the run's time left, counted down on
// the shared one-second timer under the key "ship", and the ship's experience advanced on the
// client at the run's rate (the tab's experience text and bar follow it); the run's efficiency;
// the rapid enhancement's experience gain, military price and cool-down (with its clear
// button); the two captain skills of the fleet model as links. When the run ends the panel
// asks for the ship's state 10000 ms later (the shown ship only); when the ship has the
// experience of its next level below the role's level it asks at once; at the role's level it
// only stops. Its cancel and effects buttons are the tab's.
//
// The panel lives in the tab's secondForm (its parent's parent is the tab); the tab calls data
// and setSkill for each ship in training and clearTimer when it is hidden. The timer key and
// the pending refresh end with clearTimer and with the panel; a state without a rapid offer
// hides the rapid price, its button and its cool-down.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::fleet::enhance {

class EnhanceTab;

class AdvanceEnhance : public rt::Sprite {
    RT_CLASS(AdvanceEnhance, rt::Sprite)
public:
    // The delay of the refresh after a run has ended.
    static constexpr double REFRESH_DELAY_MS = 10000;

    AdvanceEnhance();

    // Shows the shown ship's run: its time and rates, the rapid offer, and starts the counting
    // for a ship that is not at its limit.
    void data(const rt::Ref<vo::fleet::EnhanceVO>& value);
    // The fleet model's two captain skills as links (both or nothing).
    void setSkill();
    void clearTimer();
    rt::String getupgradeKey() const { return u"ship"; }
    // One second of the run (the shared timer).
    void upgradeTimer(rt::TimerEvent& e);
    void rapidReview();
    // Whether the counting is registered on the shared timer / a refresh is pending.
    bool counting() const;
    bool refreshPending() const { return clearTimeOutId != 0; }

    std::int32_t upgradeTime = 0;
    std::int32_t rapidTime = 0;
    std::int32_t paddingLeft = 0;
    unsigned clearTimeOutId = 0;
    double exp = std::numeric_limits<double>::quiet_NaN();
    // Whether the cool-down text shows the style of a time under the upgrade cool-down's bound.
    bool usingStyle2 = false;
    rt::Ref<vo::shipyard::ShipSimpleVO> currentShip;

    rt::Ref<rt::InteractiveObject> cancelEnhanceBtn, transformBtn, enhanceBtn, clearCDBtn;
    rt::Ref<display::GameTextField> enhanceTimeText, infoText, efficiencyText, infoTimeText, skillText, skillText2,
        militaryText;
    rt::Ref<rt::DisplayObject> coinImg, militaryIcon;

private:
    void upgradeReview();
    void onUpgradeCDUpdate(mvc::control::MvcEvent& e);
    void clearCDTooltipBind();
    void click_clearCDBtn(rt::MouseEvent& e);
    void transformHandler(rt::MouseEvent& e);
    void request(bool autoCD);
    void skillClickHandler(rt::MouseEvent& e);
    void skillClickHandler2(rt::MouseEvent& e);
    void scheduleRefresh();
    void cancelRefresh();
    void upgradeShipHandler();
    void removeTimer();
    std::uint32_t upgradeOrdinal() const;
    bool atLimit() const;
    std::int32_t roleLevel() const;

    rt::Value _style2, _style3;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    rt::Weak<EnhanceTab> _enhance;
    bool _hasRapid = false;
    rt::Connections _listeners;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::fleet::enhance
