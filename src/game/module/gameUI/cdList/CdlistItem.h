#pragma once
// One queue slot of the skill study cool-down as a row of the skills window: the slot's time
// left counted down on the shared timer (key "StudyCd" or "Study2Cd" and the slot's ordinal), a
// clear button for gold, and the finished line once the time is out. The skills window gives
// each row its slot (setdata) and switches its tick and binding with its tab (startupMytimer,
// resetMytimer); a click on the row's link opens the skills window (battle rows on "battleTab").
//
// Layout: "cdList/skills" of the HUD document (property, clearCDBtn, skillIcon) and
// "maniUI/cdText" of the skills document (property, style2, style3).
//
// Lifetime: the tick is removed by resetMytimer, reset and the destructor; the binding goes with
// the row.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::cdList {

class CdlistItem : public display::GameSprite {
    RT_CLASS(CdlistItem, display::GameSprite)
public:
    CdlistItem();

    std::int32_t paddingLeft = 0;
    bool _isBattle = false;
    rt::Value _style3 = rt::null;
    rt::Value _style2 = rt::null;
    rt::Ref<components::TextLink> cdText;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    rt::Ref<rt::DisplayObject> clearCDBtn;
    rt::Ref<rt::DisplayObject> skillIcon;
    rt::Ref<vo::main::CoolDownQueuesVO> _CoolDownQueuesVO;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    rt::String _title;
    rt::Ref<vo::main::CoolDownQueuesVO> nowCoolDownQueuesVo;
    double _leftTime = 0;

    void setdata(const rt::Value& value, const rt::Ref<vo::main::CoolDownSimpleVO>& cdVO, bool isSkillBattle);
    void startupMytimer();
    void resetMytimer();
    rt::String getKey() const;

protected:
    void startup() override;
    void reset() override;

private:
    void update(const rt::Value& value);
    void review();
    void onTimer(rt::Event& e);
    void setLeftTime(double value);
    void clearCDTooltipBind();
    void click_clearCDBtn(rt::MouseEvent& e);
    void click_cdText(rt::MouseEvent& e);
    void startTick();
    void stopTick();

    rt::String _tickKey;  // the key the tick was added under
    bool _shown = false;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the row's tick, gone with the row
};

}  // namespace game::module::gameUI::cdList
