#pragma once
// The ship tip of the battle: while the pointer rests on a battle ship it shows the ship's name
// and level, its skill, its sailors, supply and morale as numbers and 100-frame bars (frame n for
// n per cent), the states that afflict it, and its captain. One tip for the run, on the panel
// layer; the ship fills it on pointer-over and closes it with removeEvent on pointer-out:
//
//   auto tip = ForceInfo::getInstance();
//   tip->shipOverData(vo);  tip->setOverBloodBar(sailors, mp, supply, vo);  tip->setDebuff(*ship);
//
// Each fill shows the tip again (the base's hover show). A full value of 0 counts the start value
// as full; with no start value either the bar is full. A bar is never below frame 1 (the clips
// have no frame 0) nor above 100. Laid out by the fight layout's `forceInfo`.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::fight {

class CaptainInfo;

class ForceInfo : public gameUI::ToolTipInfo, public rt::Singleton<ForceInfo> {
    RT_CLASS(ForceInfo, gameUI::ToolTipInfo)
public:
    explicit ForceInfo(Token);
    void onCreated(Token);

    virtual void initData();
    virtual void shipOverData(const rt::Ref<vo::battle::BattleShipVO>& _obj);
    virtual void setOverBloodBar(std::int32_t _sailors, std::int32_t _mp, std::int32_t _supply,
                                 const rt::Ref<vo::battle::BattleShipVO>& _obj);
    virtual void setDebuff(const ship::Ship& _ship);
    virtual void onResize();

    // The frame of value out of full: floor(value / full * 100) in double precision, at least 1
    // and at most 100; 100 when full is 0.
    static std::int32_t barFrame(double value, double full);
    // The name a ship shows: the player's own role name for "#self#" while there is a role.
    static rt::String shipName(const rt::String& title);

    std::uint32_t _padding = 20;
    rt::Ref<rt::XML> config;
    rt::Ref<TipBg> _bg;
    rt::Ref<display::GameTextField> nameText, skillsText, moraleText, solText, supplyText, debuffText;
    rt::Ref<rt::MovieClip> _sailorsBar, _subplyBar, _mpBar;
    rt::Ref<CaptainInfo> _captainInfo;
    rt::Ref<vo::battle::BattleShipVO> currentShip;

    // The size the last onResize gave the background.
    std::uint32_t tipWidth() const { return _tipWidth; }
    std::uint32_t tipHeight() const { return _tipHeight; }

private:
    std::uint32_t _tipWidth = 0, _tipHeight = 0;
};

}  // namespace game::module::fight
