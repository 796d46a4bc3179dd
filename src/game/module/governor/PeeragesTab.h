#pragma once
// The governor window's peerages tab ("peeragesTab"): the role's rung (the next rung's ship,
// partner and story limits while the pointer is over the next-peerage text), the duty report
// (one of up to three report types, PeeragesReportItem, the first selected on each new map; the
// "report" cool-down counted down on the shared one-second timer under "peeragesReport", kept
// while hidden; the report button while tokens are left, else "201131"; reporting switches the
// report's auto-clear setting off and passes the cool-down check, title "201100") and the paid
// entertainment (its price and reputation, its tokens or "201127" in red, confirmed through the
// gold confirmation under "governor_peeragestab_goldreport"/"function"). Shown, it asks for the
// peerage state. Bindings last as long as the tab; the "peeragesReport" listener goes with it.
// Layout: Governor.xml "peeragesTab" (texts, buttons, icons, list); GameUI.xml "cdList/normal".
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/governor/CoolDownTicks.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class PeeragesTab : public display::GameSprite {
    RT_CLASS(PeeragesTab, display::GameSprite)
public:
    PeeragesTab();

    // The report rows' radio group (a new one with each tab).
    static rt::Ref<components::RadioButtonGroup>& group();

    void startup() override;
    void reset() override;
    // The guide's duty report button point: null while the button is hidden.
    rt::Ref<rt::Point> getReportBtnPoint();
    // "peeragesReport", the tab's key on the shared timer.
    rt::String getProfessionKey() const { return u"peeragesReport"; }

    rt::Ref<components::Button> reportBtn, cancelBtn, goldReportBtn;
    rt::Ref<rt::DisplayObject> clearCDBtn, arrow, goldenIcon, reputationIcon;
    rt::Ref<display::GameTextField> nowPeeragesText, nextPeeragesText, maxShipText, maxPartnerText, maxStoryText,
        NmaxShipText, NmaxPartnerText, NmaxStoryText, reportCdText, reportTimesText, woring1Text, goldReportLab,
        militaryText, goldtokenText, woring2Text;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Value _style2, _style3;

    std::uint32_t reportID() const { return _reportID; }
    std::uint32_t reportTime() const { return _reportTime; }
    std::uint32_t goldReportPrice() const { return _goldReportPrice; }

private:
    void roleUpdate(const rt::Value& role);
    void reportCDChange(const rt::Value& value);
    void entertainCDChange(const rt::Value& value);
    void peeragesReportUpdate(const rt::Value& value);
    void postItemSelectedHandler(rt::Event& e);
    void hoverPeerage(rt::MouseEvent& e);
    void outPeerage(rt::MouseEvent& e);
    void toReporHandler(rt::MouseEvent& e);
    void goldenReporHandler(rt::MouseEvent& e);
    void click_clearCDBtn(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void professionTimer(rt::TimerEvent& e);
    void professionReview();
    void clear();

    rt::Ref<vo::main::PeerageSimpleVO> _nowPreeagesVO, _nextPreeagesVO;
    rt::Ref<vo::main::CoolDownSimpleVO> _reportSimpleCDVO, _entertainSimpleVo;
    std::uint32_t _reportID = 0;
    std::uint32_t _reportTime = 0;
    std::uint32_t _goldReportPrice = 0;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;
    CoolDownTicks _ticks{getProfessionKey(), this, &PeeragesTab::professionTimer};  // the last member: it goes first
};

}  // namespace game::module::governor
