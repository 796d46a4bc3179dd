#pragma once
// The tabs of one window: exactly one selected, laid out side by side (sortTabBtn), each change
// of selection announced with CHANGE. A tab whose feature is locked (FeatureManager HIDE) is
// never opened by name: setSelectedBtnName and setNormalTab fall back to the first open tab,
// and with every tab locked open none and write "没有默认开启的tab" to the debug output.
//
//   auto bar = rt::make<TabButtonBar>();
//   bar->addTabButton(tab);  bar->sortTabBtn();
//   bar->on(rt::Event::CHANGE, this, &Window::onTab);     // bar->selection()->name()
//   bar->setSelectedBtnName(WindowName::FLEET_FORMATION_TAB);
//
// Children: "skinC" (the decoration skins, above the tabs) and "btns" (the tabs). Only the tabs
// take the mouse: the bar and its containers pass every other tap to what lies under them.
#include <vector>

#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::components {

class TabButton;

class TabButtonBar : public rt::Sprite {
    RT_CLASS(TabButtonBar, rt::Sprite)
public:
    TabButtonBar();

    // The name of the first tab added ("" with none).
    rt::String getIndexZeroTabName() const;
    std::int32_t tabBtnPaddingRight() const { return _tabBtnPaddingRight; }
    void tabBtnPaddingRight(std::int32_t value) { _tabBtnPaddingRight = value; }
    // Stacks a new instance of that skin class in the skin container (nothing for an unknown one).
    void skin(const rt::String& className);
    void skinOffX(std::int32_t value);
    void skinOffY(std::int32_t value);
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    void removeTabButton(const rt::Ref<TabButton>& tab);
    void addTabButton(const rt::Ref<TabButton>& tab);
    const rt::Ref<TabButton>& selection() const { return _nowTabButton; }
    // Deselects the current tab, makes tab the selection and, when it is one of this bar's,
    // dispatches CHANGE (it does not select the tab itself).
    void selectedBtn(const rt::Ref<TabButton>& tab);
    void setSelectedBtnName(const rt::String& name);
    void setNormalTab();
    rt::Value selectedValue() const;
    std::uint32_t numRadioButtons() const { return static_cast<std::uint32_t>(_list.size()); }
    // From x = 0 in the tab container's order: each tab at the running x, which grows by
    // int(x + width + tabBtnPaddingRight).
    void sortTabBtn();

    const rt::Ref<rt::Sprite>& btns() const { return _btns; }
    const std::vector<rt::Ref<TabButton>>& list() const { return _list; }

private:
    void tabButtonChangeHandler(rt::Event& e);
    bool inList(const rt::Ref<TabButton>& tab) const;
    bool isHidden(const rt::Ref<TabButton>& tab) const;

    rt::Ref<rt::Sprite> _skinC;
    rt::Ref<rt::Sprite> _btns;
    std::vector<rt::Ref<TabButton>> _list;
    bool _enabled = false;
    rt::Ref<TabButton> _nowTabButton;
    std::int32_t _tabBtnPaddingRight = 0;
    rt::Connections _listeners;
};

}  // namespace game::components
