#pragma once
// The arena tab of the arena window: the ladder (ArenaItem, ten rows), the player's rank, the
// player's own fight log (two lines) and the arena's (five lines), and the arena cool-down line
// counting down once a second. Shown, it asks for the ladder in the player's own view; the search
// button toggles to the top view ("200216") and back ("200214"); the back button dispatches
// "close" on the tab, which closes the window; the best-rank label opens RankRewardInfoPanel. It redraws on every "arenaUpdate" of the arena
// model and on every change of the main model's arena cool-down record; both bindings and the
// count-down go with the tab. The cool-down line: the token part " tokens/total " when there is
// a token total, then "200400" and the time while a cool-down runs (a link in the free style
// below the bound, the blocked style at or over it, with the clear button after it), else
// "200401" as a link; spent tokens that can be bought show the token button instead.
// Layout: Arena.xml "arenaTab" (its parts; list, seltLogList, logList and cdText by property);
// the styles of GameUI.xml "cdList/normal".
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::arena {

class ArenaTab : public display::GameSprite {
    RT_CLASS(ArenaTab, display::GameSprite)
public:
    ArenaTab();

    // The seconds of the arena cool-down still to run, as of the tab's last tick (the ladder
    // rows read it before a fight).
    static std::int32_t& LEFT_TIME();
    // True while the ladder shows the player's own view.
    static bool& _isMyTop();

    void startup() override;
    void reset() override;
    // "ArenaTab", the tab's key on the shared timer.
    rt::String getKey() const { return u"ArenaTab"; }

    std::int32_t paddingLeft = 5;
    rt::Ref<components::Button> searchBtn, backBtn, clearToken;
    rt::Ref<display::GameTextField> nowRank, hightRank, fightTimes, waitTimes;
    rt::Ref<rt::DisplayObject> clearCDBtn;
    rt::Ref<components::TextLink> cdText;
    rt::Ref<components::velmarComponents::List> _list, _selfLogList, _logList;
    rt::Value _style1, _style2, _style3;
    double leftTime() const { return _leftTime; }

private:
    void showArenaRankInfo(rt::MouseEvent& e);
    void myRankHandle(rt::MouseEvent& e);
    void click_clearCDBtn(rt::MouseEvent& e);
    void click_clearToken(rt::MouseEvent& e);
    void backHandle(rt::MouseEvent& e);
    void onDataChange();
    void clear();
    void update(const rt::Ref<vo::main::CoolDownSimpleVO>& value);
    void review();
    void onTimer(rt::TimerEvent& e);
    void leaveTimer();

    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    rt::Ref<vo::arena::ArenaVO> _arenaVO;
    double _leftTime = 0;
    bool _ticking = false;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the cool-down's tick, gone with the tab
};

}  // namespace game::module::arena
