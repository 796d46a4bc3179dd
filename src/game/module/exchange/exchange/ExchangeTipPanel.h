#pragma once
// The one tip that describes a goods item anywhere in the exchange: picture, name, category and
// description, and by the caller's figures either the trade view (profit not 0: the cost, the
// sale value with the profit bonus counted either way, the profit with the bonus markup, the
// new sea's tax) or the market view (profit 0: the price, in a new sea with its tax, and the
// trend). A title "???" hides the cost line. Built from the element "ExchangeTipPanel" of the
// game UI document (titleText, categoryText, introductionText, costText, salePriceText,
// profitText, trendTex, tipLine; "iconImg" places the picture holder).
//
//   ExchangeTipPanel::getInstance()->setData(title, category, info, cost, price, profit, trend,
//                                            demands, profit_multiply, name, tax, tax_rate, demands_add);
//
// setData is the hover tip (after 0.3 s, following the pointer; removeEvent closes it);
// selectChange the pinned panel of the application build (scaled for the device with the
// close button, shown at once). The only instance is made by getInstance (the Token is the
// private access token) on the view-3 layer.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::exchange::exchange {

class ExchangeTipPanel : public gameUI::ToolTipInfo, public rt::Singleton<ExchangeTipPanel> {
    RT_CLASS(ExchangeTipPanel, gameUI::ToolTipInfo)
public:
    static constexpr const char16_t* WITHHELD = u"???";

    explicit ExchangeTipPanel(Token) {}
    void onCreated(Token);

    // Hover mode.
    void setData(const rt::String& title, const rt::String& category, const rt::String& info, std::int32_t _cost,
                 std::uint32_t _price, std::int32_t _profit, const rt::String& trend, std::uint32_t demands,
                 std::int32_t profit_multiply, const rt::String& name = u"", std::uint32_t tax = 0,
                 std::uint32_t tax_rate = 0, std::uint32_t demands_add = 0);
    // Pinned mode (the close button shown where there is one).
    void selectChange(const rt::String& title, const rt::String& category, const rt::String& info, std::int32_t _cost,
                      std::uint32_t _price, std::int32_t _profit, const rt::String& trend, std::uint32_t demands,
                      std::int32_t profit_multiply, const rt::String& name = u"", std::uint32_t tax = 0,
                      std::uint32_t tax_rate = 0, std::uint32_t demands_add = 0);

    rt::Ref<display::GameTextField> titleText, trendTex;
    rt::Ref<rt::TextField> categoryText, introductionText, costText, salePriceText, profitText;
    rt::Ref<rt::DisplayObject> tipLine;
    rt::Ref<rt::Sprite> iconImg;
    std::int32_t categoryY = 0;
    std::int32_t infoY = 0;
    const rt::Ref<TipBg>& bg() const { return _bg; }
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }

private:
    void initData();
    void closeBtnClickHandler(rt::Event& e);
    void setExhangeData(const rt::String& title, const rt::String& category, const rt::String& info,
                        std::int32_t _cost, std::uint32_t _price, std::int32_t _profit, const rt::String& trend,
                        std::uint32_t demands, std::int32_t profit_multiply, const rt::String& name,
                        std::uint32_t tax, std::uint32_t tax_rate, std::uint32_t demands_add);
    void clear();
    void onResize();
    void onResizeEvent(rt::Event& e);

    rt::Ref<TipBg> _bg;
    rt::Ref<rt::InteractiveObject> _closeBtn;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange::exchange
