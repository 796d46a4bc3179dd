#pragma once
// A row of the arena ladder (an ArenaRankVO): rank, name (a link to the profile), force in
// myriads (the exact force as its tip), the chest with its timer, and the fight link for a rival
// the player may challenge or the chest link on the player's own row. The chest symbol follows
// chest_reward ("" and "MILITARY" the military chest, an unknown kind none), glowing in the
// chest's rarity colour when there is a chest item; it turns grey with the tip "110606" once its
// timer is out (except an own chest that can be collected) and while a rival's chest is
// protected. The chest timer counts down on the shared one-second timer under getKey; the row
// leaves the timer when its list takes it away and when it goes. Layout: Arena.xml "arenaItem"
// (bg1, bg2, bg3, rankNumText, levelText, waitText; userName, getChestText, toFightText and
// chest by property; fight by view and property).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::arena {

class ArenaItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ArenaItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ArenaItem();

    rt::Ref<rt::DisplayObject> bg1, bg2, bg3;
    rt::Ref<display::GameTextField> rankNumText, levelText, waitText;
    rt::Ref<components::TextLink> userName, getChestText, toFightText;
    rt::Ref<rt::Sprite> _chest;
    rt::Ref<rt::DisplayObject> fight;
    rt::String roleID;

    void getChestHandler(rt::MouseEvent& e);
    void toFightHandler(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    // "getChest" and the row's index.
    rt::String getKey() const;
    // The list takes the row away: it leaves the shared timer.
    void reset() override;

    std::uint32_t leftTime() const { return _leftTime; }
    std::uint32_t protectTime() const { return _protectTime; }

protected:
    void dataChanged() override;

private:
    void update(std::uint32_t value);
    void onTimer(rt::TimerEvent& e);
    void review();
    void userNameClick(rt::MouseEvent& e);
    void leaveTimer();
    void grey();

    std::uint32_t _leftTime = 0;
    std::uint32_t _protectTime = 0;
    bool _isNowRole = false;
    rt::String _timerKey;
    rt::Ref<vo::arena::ArenaRankVO> _arenaVO;
    rt::Connections _listeners;
    utils::MyTimerManager::Keys _clockKeys;  // the row's count-down, gone with the row
};

}  // namespace game::module::arena
