#pragma once
// The inn's partner recruiting tab: the candidates the server offers (RecruitPartnerItem, 3 rows
// of 2), a paged catalogue of the static partner table by rarity (StarPartnerItem, six a page),
// the free refresh, the gold refresh while the refresh cool-down runs (with its count-down), the
// guaranteed refresh (GoldRefreshPartnerPanel, while the server offers it) and the back button.
//
// Made once with the inn window and kept for the run. Each showing asks for the candidates
// (GetInnPartnerEvent); the candidate map of the inn state and the "partnerRefresh" cool-down
// drive the redraw, also while the tab is hidden. The count-down ticks on the shared one-second
// timer under "partnerTab" from a record with time left until a record without; the tab's
// destructor drops it. The catalogue is a copy of the static table sorted by rarity (highest
// first); the table itself keeps its order.
//
// A refresh while a star partner (rarity above 0) is offered asks first ("810321"); the gold
// refresh asks through the pay panel ("810322", or "810314" with the auto-buy setting
// "inn_partner_goldrefresh" when no star partner is offered).
//
// Layout: Inn.xml "partner" (refreshBtn, goldRefreshBtn, mustBtn, cancelBtn, coolDown; starList,
// recruitList and page place the lists and the pager); GameUI.xml "cdList/normal" (style2,
// style3).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class PartnerTab : public game::display::GameSprite {
    RT_CLASS(PartnerTab, game::display::GameSprite)
public:
    // Entries of one catalogue page.
    static constexpr std::int32_t PAGE_SIZE = 6;

    PartnerTab();

    // The key of the count-down on the shared timer.
    rt::String getPartnerTabKey() const { return u"partnerTab"; }

    // The stage points the guide shows the refresh button and the first candidate's recruit
    // button at; null while the tab has no such button (no candidate row).
    rt::Ref<rt::Point> getRefreshBtnPoint() const;
    rt::Ref<rt::Point> getBuyBtnPoint() const;

    rt::Ref<components::Button> refreshBtn, goldRefreshBtn, mustBtn, cancelBtn;
    rt::Ref<display::GameTextField> coolDown;

    const rt::Ref<components::velmarComponents::List>& partnerlist() const { return _partnerlist; }
    const rt::Ref<components::velmarComponents::List>& starPartnerlist() const { return _starPartnerlist; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    // The catalogue: the static partner table's entries by rarity, highest first.
    const rt::Ref<utils::HashMap>& statData() const { return _statData; }
    std::int32_t partnerTime() const { return _partnerTime; }
    bool isHaveStartPartner() const { return _isHaveStartPartner; }
    // Which style the count-down has now (2 below the bound or empty, 3 at or above it).
    std::int32_t coolDownStyle() const { return _coolDownStyle; }

protected:
    void startup() override;
    void reset() override;

private:
    void refreshHandle(rt::MouseEvent& e);
    void alertStartFreshClickHandler(events::core::CloseEvent& e);
    void mustHandle(rt::MouseEvent& e);
    void goldRefreshHandle(rt::MouseEvent& e);
    void alertRefreshClickHandler();
    void backHandle(rt::MouseEvent& e);
    void freePartner(const rt::Value& value);
    void onMouseOver(components::velmarComponents::events::ListEvent& e);
    void onMouseOut(components::velmarComponents::events::ListEvent& e);
    void clear();
    void professionCDChange(const rt::Value& value);
    void partnerTabTimer(rt::TimerEvent& e);
    void partnerTabReview();
    void pageChange(events::core::PageEvent& e);
    void showPage(std::int32_t page);
    void setStyle(std::int32_t which);
    void freeRefresh();

    std::uint32_t _freshGold = 0;
    std::int32_t _partnerTime = 0;
    bool _isHaveStartPartner = false;
    std::int32_t _coolDownStyle = 0;
    rt::Ref<components::velmarComponents::List> _partnerlist, _starPartnerlist;
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::inn::InnInfoVO> _main;
    rt::Ref<vo::main::CoolDownSimpleVO> _partnerTabCoolDownSimpleVO;
    rt::Value _style2 = rt::null, _style3 = rt::null;
    rt::Ref<utils::HashMap> _statData;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;  // for the tab's life
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::inn
