#pragma once
// The auto-buy settings panel: 41 boxes in a scrolling list (numbers 1 to 42, no 34), each the
// player's setting of one (key, type) of AutoBuySettingManager, and a select-all box (100)
// outside the list. Every opening shows the settings as stored; a box click writes its own
// setting at once. Select-all ticks every box at once and writes their settings 1200 ms later,
// with its own state at that moment; a close inside those 1200 ms writes them at once.
//
//   AutoSettingPanel::showPanel();     // the HUD's settings buttons
//
// Layout: the element "autoSettingPanel" of the HUD document ("config"/"scrollHeight",
// "scrollBar"/"lineHeight", "contentsp", "checkBox1" ... "checkBox42", "checkBox100", the
// button "cancelBtn"). Each box's display name is its layout name ("checkBox10").
#include <array>
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class AutoSettingPanel : public SinglePanel1, public rt::Singleton<AutoSettingPanel> {
    RT_CLASS(AutoSettingPanel, SinglePanel1)
public:
    // One box: its number, label text id and the setting it writes.
    struct BoxRow {
        std::int32_t number;
        const char16_t* label;
        const char16_t* key;
        const char16_t* type;
    };
    // The 41 boxes in box order, then the select-all box (100).
    static const std::array<BoxRow, 42>& boxRows();
    static constexpr std::uint32_t SELECT_ALL_DELAY = 1200;

    explicit AutoSettingPanel(Token);
    void onCreated(Token);

    static void showPanel(const rt::Value& value = rt::null);
    void setValue(const rt::Value& value = rt::null) override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

    // The box of that number (1 ... 42, 100); null for any other number.
    rt::Ref<components::CheckBox> box(std::int32_t number) const;
    rt::Ref<components::Button> cancelBtn;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<rt::Sprite> contentsp;
    // The boxes of contentsp in child order.
    std::vector<rt::Ref<components::CheckBox>> checkArr;
    const rt::Ref<rt::Timer>& timer() const { return _timer; }

protected:
    void startup() override;
    void reset() override;

private:
    void init(const ui::Layout& layout);
    void onChange(rt::MouseEvent& e);
    void selectedAllChange(bool selected);
    void updataAllSelect(rt::TimerEvent& e);
    void onClick(rt::MouseEvent& e);
    const BoxRow* rowOf(const components::CheckBox* box) const;

    std::array<rt::Ref<components::CheckBox>, 43> _boxes{};  // by number; [0] is select-all (100)
    rt::Ref<rt::Timer> _timer;
    rt::Connections _shownListeners;  // the boxes' clicks and the timer's tick, from startup to reset
    rt::Connections _listeners;       // cancelBtn
};

}  // namespace game::module::gameUI
