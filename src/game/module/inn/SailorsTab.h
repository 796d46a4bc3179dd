#pragma once
// The inn's sailors tab: enlisting volunteers for free ("FREE", limited by the "volunteers"
// cool-down and its tokens) or sailors for coins ("COINS", through the cool-down check of the
// "sailor" cool-down), chosen with two radio buttons. It shows the fleet's sailors against the
// maximum, the inn's sailors and coin price, both count-downs and token counts, and the inn's
// two skills as links into the skills window; the "sailor" cool-down can be cleared and its
// tokens bought through the shared purchase dialogs.
//
// Made once with the inn window and kept for the run. Each showing asks for the inn's sailor
// state (GetInnSailorEvent); the bound model drives the redraw. The count-downs tick on the
// shared one-second timer under the keys "Sailor" and "Volunteers" from an update with time left
// until an update without (also while the tab is hidden); the tab's destructor drops them.
//
// Layout: Inn.xml "sailors" (sailorRaisedBtn, cancelBtn, silorsNumText, leverText, upText,
// volunteerTimeText, sailorTimeText, volunteerTokenText, sailorTokenText, upsilorsNumText; the
// children volunteerRaido and drinkingRaido with itemStyle and property); GameUI.xml
// "cdList/sailor" (clearCDBtn, clearToken) and "cdList/normal" (style1..style3).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class SailorsTab : public game::display::GameSprite {
    RT_CLASS(SailorsTab, game::display::GameSprite)
public:
    SailorsTab();

    // The keys of the count-downs on the shared timer.
    rt::String getVolunteersKey() const { return u"Volunteers"; }
    rt::String getSailorKey() const { return u"Sailor"; }

    // The stage point the guide shows the enlist button at: 4 px left of its middle, at its top
    // edge.
    rt::Ref<rt::Point> getSailorRaisedBtn() const;

    rt::Ref<components::Button> sailorRaisedBtn, cancelBtn, clearToken;
    rt::Ref<rt::DisplayObject> clearCDBtn;
    rt::Ref<display::GameTextField> silorsNumText, leverText, upText, volunteerTimeText, sailorTimeText,
        volunteerTokenText, sailorTokenText, upsilorsNumText;
    rt::Ref<components::RadioButton> volunteerRaido, drinkingRaido;

    const rt::Ref<components::RadioButtonGroup>& group() const { return _group; }
    std::int32_t volunteerTime() const { return _volunteerTime; }
    std::int32_t sailorTime() const { return _sailorTime; }
    // Which style each count-down text has now (1 ready, 2 below the bound, 3 at or above it).
    std::int32_t sailorStyle() const { return _sailorStyle; }
    std::int32_t volunteerStyle() const { return _volunteerStyle; }

protected:
    void startup() override;
    void reset() override;

private:
    void roleUpdate(const rt::Ref<vo::main::RoleVO>& role);
    void backHandle(rt::MouseEvent& e);
    void click_lever1(rt::MouseEvent& e);
    void click_lever2(rt::MouseEvent& e);
    void click_clearCDBtn(rt::MouseEvent& e);
    void click_clearToken(rt::MouseEvent& e);
    void clearCDTooltipBind();
    void sailorRaisedHandle(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void freeRecruit(const rt::Value& value);
    void coinsRecruit(const rt::Value& value);
    void volunteersTimer(rt::TimerEvent& e);
    void sailorTimer(rt::TimerEvent& e);
    void volunteersCDChange(const rt::Value& value);
    void volunteerReview();
    void sailorCDChange(const rt::Value& value);
    void sailorReview();
    void clear();
    void setStyle(const rt::Ref<display::GameTextField>& text, std::int32_t which, std::int32_t& shown);

    std::int32_t _volunteerTime = 0;
    std::int32_t _sailorTime = 0;
    std::int32_t _sailorStyle = 0, _volunteerStyle = 0;
    rt::Ref<components::RadioButtonGroup> _group;
    rt::Ref<vo::inn::InnInfoVO> _main;
    rt::Ref<vo::main::CoolDownSimpleVO> _volunteerCoolDownSimpleVO, _sailorCoolDownSimpleVO;
    rt::Value _style1 = rt::null, _style2 = rt::null, _style3 = rt::null;
    rt::String _mould;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;  // for the tab's life
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::inn
