#pragma once
// The HUD feedback of the player's role changes. It keeps its own copy of the last role values
// it saw and compares every new role (onRoleUpdate, from the main model) against it: a value
// not yet known (0, or not above 0 for the Number fields) is only taken, so the first update
// fills the copy silently. Changes start effects on the HUD's role panel and bottom bar: the
// level-up clip and a green flash of the level (doLevelUpdate), the VIP step (doVIPUpdate:
// the VIP panel, the VIP clip on a rise, the cool-down list request), green and red flashes of
// the resource texts, the reputation bar's fill with its tip, the peerage panel. A shortage
// refusal from the server flashes its resource (enoughDo); the QQ state draws the diamond icon
// beside the portrait (onQQInfoUpdate); skillUpgradeView places the upgrade mark.
//
// The VIP-up flag: set when an update raises the VIP level, read by that update's VIP step and
// reputation bar, cleared at the end of the update.
#include <cstdint>
#include <deque>
#include <limits>

#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::common {

class GameUpdateManager : public rt::Object, public rt::Singleton<GameUpdateManager> {
    RT_CLASS(GameUpdateManager, rt::Object)
public:
    static constexpr const char16_t* LEVEL_UP_CLASS = u"gameUI.view.LvUpdate";
    static constexpr const char16_t* VIP_UP_CLASS = u"gameUI.view.VIPUpdate";
    static constexpr const char16_t* UPGRADE_CLASS = u"gameUI.view.UpgradeOk";
    // The delay before the level-up clip plays, in milliseconds.
    static constexpr std::uint32_t LEVEL_UP_DELAY = 2000;

    explicit GameUpdateManager(Token);
    ~GameUpdateManager() override;

    void onRoleUpdate(const rt::Ref<vo::main::RoleVO>& value);
    void onQQInfoUpdate(const rt::Ref<vo::qq::QQInfoVO>& value);
    void skillUpgradeView(const rt::Ref<rt::Sprite>& content, const rt::Point& pont);
    void doLevelUpdate();
    void doVIPUpdate(std::uint32_t oldCash = 0);
    void doUpReputationUpdate(const rt::Ref<vo::main::RoleVO>& roleVo, bool isfull = false);
    // A shortage refusal's action code ("COIN", "GOLD", ...): its drop flash, long.
    void enoughDo(const rt::String& type);

    bool isVipUp() const { return _isVipUp; }
    const rt::Ref<rt::MovieClip>& levelUpClip() const { return _RoleLevelUpdateMc; }
    const rt::Ref<rt::MovieClip>& vipClip() const { return _VIPUpdateMc; }

private:
    enum Flash : std::size_t {
        UpGold, DownGold, UpCoins, DownCoins, UpMaxCoins, DownReputation, UpMilitary, DownMilitary, UpMaxMilitary,
        UpSupplies, DownSupplies, UpSailors, DownSailors, FlashCount
    };
    void takeDisplays();
    void flash(Flash which, bool isLang = false);
    void doLeveUP();
    void barTo(std::uint32_t percent, bool fill, bool restart, std::uint32_t restartPercent);
    void overBar(std::uint32_t percent);
    void stopAll();

    std::uint32_t _level = 0;
    std::int32_t _gold = 0;
    std::uint32_t _coins = 0, _maxCoins = 0, _military = 0, _maxMilitary = 0, _vip = 0, _cash = 0;
    bool _isVipUp = false;
    double _supplies = std::numeric_limits<double>::quiet_NaN();
    double _sailors = std::numeric_limits<double>::quiet_NaN();
    double _reputation = std::numeric_limits<double>::quiet_NaN();
    double _max_reputation = std::numeric_limits<double>::quiet_NaN();
    bool _peerageKnown = false;
    std::uint32_t _peerageLevel = 0;

    rt::Ref<rt::DisplayObject> _levelTextField, _goldTextField, _coinsTextField, _maxCoinsTxt, _militaryTextField,
        _maxMilitaryTxt, _suppliesTextField, _sailorsTextField;
    rt::Ref<rt::MovieClip> _reputationMc;
    rt::tween::Held<> _tweens[FlashCount];
    rt::tween::Held<> _levelTween;
    std::deque<rt::tween::Held<>> _barTweens;  // a deque: a held tween stays where it is made
    rt::Ref<rt::MovieClip> _RoleLevelUpdateMc, _VIPUpdateMc, _skillUpViewMc;
    std::uint32_t _levelTimer = 0;
};

}  // namespace game::common
