#pragma once
// The trade records of the sea chart: one row (ExchangeRecordItem) per recorded route, the valid
// routes while the check box ("200128") is selected, else all; the exchange cool-down line
// ("1500125" and the time left: style3, style2 while below the cool-down's bound time; empty at
// 0). A refresh keeps the scroll position; an empty or missing route list clears the list and
// hides the bar.
//
// The class values: a newly reported route (set by the notice button) is shown the next time
// the panel is: isShowNewRecord, and its purchase_harbor_id and sell_harbor_id. Showing it lists
// all routes, scrolls to that route's row and clears the three values (ids of 0 do nothing).
//
// Layout: "navigateOperationRecordsInfo/navigateExchangeRecordsInfo" of the navigation layout
// (scrollBar, checkBox, config.scrollHeight, list.lineHeight, list.property); the line styles
// cdList.normal.style2 and style3 of the game layout. The binding to validTradesVO and the
// "exchangeCDUpdate" listener on "main" go with the panel.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::navigate {

class NavigateExchangeRecordsInfo : public rt::Sprite {
    RT_CLASS(NavigateExchangeRecordsInfo, rt::Sprite)
public:
    static bool& isShowNewRecord();
    static std::uint32_t& purchase_harbor_id();
    static std::uint32_t& sell_harbor_id();

    NavigateExchangeRecordsInfo();

    // The panel's visibility; shown while a new route waits, it scrolls to that route.
    void setVisible(bool flag) override;
    // Selected while no new route waits, cleared when one does; then the list of all routes.
    void setCheckBox();
    // The stage point of the first row's automatic trade button; null without a row.
    rt::Ref<rt::Point> getFirtstCoinPoint() const;
    void onChangeData(const rt::Value& value);

    std::int32_t leftTime = 0;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<components::CheckBox> checkBox;
    rt::Ref<display::GameTextField> exchangeTokenCdText;
    rt::Ref<rt::DisplayObject> bg;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    // "style2", "style3" or "" (the line's style last applied).
    const rt::String& cdStyle() const { return _cdStyle; }

private:
    void buildList(const rt::Value& tradesVO);
    void scrollToNewPosition();
    void onCheckBoxClick(rt::Event& e);
    void onExchangeCDUpdate(rt::Event& e);
    void review();

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<utils::HashMap> _hashMap;
    rt::String _cdStyle;
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::navigate
