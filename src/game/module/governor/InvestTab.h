#pragma once
// The governor window's investment tab ("investTab"): for the harbour where the role is, the
// player's equity, the harbour's scale and prosperity (bloodBar at the percentage, frame 0 when
// the next scale's prosperity is 0), the invested total with the coins still needed for the next
// reward and its chest (the item tip on hover), the investment cool-down row, the most coins that
// may be invested now with a fill-in link, and the shareholders list (InvestItem, ten rows: the
// player's part, or the whole top on rankBtn). Shown, it asks for the investment data.
//
// The invested total: the first record after a show is drawn at once; a later one counts up
// from the shown figure in steps of max(1, round(difference / 30)) every 100 ms (a lower total is
// drawn on the first tick) while the text flashes green. The cool-down row counts the seconds
// down on the shared one-second timer under "Invest" (kept while hidden, until a record without
// time left): "00:00:00" in the free style with the clear button hidden, else the time with the
// clear button beside it, in the blocking style at or above the record's bound. The token button
// shows once no token is left at VIP 4 or above. Invest passes the cool-down check first (title
// "200915", "invest"). The bindings last as long as the tab; the count-up timer, the flash and
// the "Invest" listener go with it.
//
// Layout: Governor.xml "investTab" (buttons, texts, inputBox, bloodBar/rewardIcon views, list,
// fullLink); GameUI.xml "cdList/invest" (the cool-down row) and "cdList/normal" (its styles).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/governor/CoolDownTicks.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/tween/Held.h"

namespace game::module::governor {

class InvestTab : public display::GameSprite {
    RT_CLASS(InvestTab, display::GameSprite)
public:
    InvestTab();

    void startup() override;
    void reset() override;

    // The guide's point at the amount input (null, handing the invest button to the guide, once
    // an amount is typed) and at the invest button (null while it is hidden).
    rt::Ref<rt::Point> getInputPoint();
    rt::Ref<rt::Point> getInvestBtnPoint();
    // "Invest", the tab's key on the shared timer.
    rt::String getProfessionKey() const { return u"Invest"; }

    // The leading whole number of a typed amount: full-width digits read as ASCII, leading white
    // space and a sign allowed, reading stops at the first other character; 0 without digits
    // (and for a negative or out-of-range amount).
    static std::uint32_t amountOf(const rt::String& text);

    rt::Ref<components::Button> rankBtn, investedBtn, cancelBtn, clearToken;
    rt::Ref<display::GameTextField> occupancyText, scopeText, developmentalText, totalInvestedText, nextNeedText,
        timesText, cdText, maxCoins, prerogativeLink;
    rt::Ref<rt::DisplayObject> inputBox, clearCDBtn, coinsIcon;
    rt::Ref<rt::MovieClip> bloodBar, rewardIcon;
    rt::Ref<components::TextLink> fullLink;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<components::GameLoader> chastLoad;
    rt::Ref<rt::TextField> _inputUint;
    rt::Value _style1, _style2, _style3;

    std::int32_t invesTime() const { return _invesTime; }
    std::uint32_t oldCoins() const { return _oldCoins; }
    std::uint32_t addCoins() const { return _addCoins; }
    bool isInTern() const { return _isInTern; }
    bool counting() const { return static_cast<bool>(_myTimer); }
    bool flashing() const { return static_cast<bool>(_totalInvestedTweenMx); }
    const rt::Ref<utils::HashMap>& myDate() const { return _myDate; }
    const rt::Ref<vo::item::ItemChestVO>& rewardChest() const { return _rewardChest; }

private:
    void harborChange(const rt::Value& value);
    void max_coinsUpdate(const rt::Value& value);
    void harborEconomyUpdate(const rt::Value& value);
    void shareholdersUpdate(const rt::Value& value);
    void investmentUpdate(const rt::Value& value);
    void investCDChange(const rt::Value& value);
    void setTotalInvested(rt::TimerEvent& e);
    void resteTimer();
    void professionTimer(rt::TimerEvent& e);
    void professionReview();
    void requestFun(bool autoCD);

    void backHandle(rt::MouseEvent& e);
    void fullLinkHandle(rt::MouseEvent& e);
    void prerogatClick(rt::MouseEvent& e);
    void investedHandle(rt::MouseEvent& e);
    void doRankHandle(rt::MouseEvent& e);
    void click_clearCDBtn(rt::MouseEvent& e);
    void click_clearTokenBtn(rt::MouseEvent& e);
    void rewardOverHandler(rt::MouseEvent& e);
    void rewardOutHandler(rt::MouseEvent& e);
    void inputTextChangeHandler(rt::Event& e);

    rt::Ref<vo::governor::InvestVO> _investVO;
    rt::Ref<vo::governor::InvestmentVO> _investmentVo;
    rt::Ref<vo::main::CoolDownSimpleVO> _invesCoolDownSimpleVO;
    rt::Ref<vo::item::ItemChestVO> _rewardChest;
    rt::Ref<utils::HashMap> _topTernDate, _myDate;
    rt::Ref<rt::Timer> _myTimer;
    rt::tween::Held<> _totalInvestedTweenMx;
    std::int32_t _invesTime = 0;
    std::uint32_t _MaxCoins = 0;
    std::uint32_t _oldCoins = 0;
    std::uint32_t _addCoins = 0;
    bool _isInTern = false;
    bool _isOpen = true;
    bool _tokenListening = false;
    rt::Connections _timerListeners;
    rt::Connections _tokenListener;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;
    CoolDownTicks _ticks{getProfessionKey(), this, &InvestTab::professionTimer};  // the last member: it goes first
};

}  // namespace game::module::governor
