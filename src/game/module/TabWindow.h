#pragma once
// A window of tabs: the SingleWindow frame with a tab bar (its style named by the "tabWindow"
// style's tabBtnBarStyle, appTabBtnBarStyle in the application build) and a stack of tab panels
// just below it. Once shown, the panels lie above the frame's background and figure, and the tab
// bar and the close button above the panels. Each tab has its panel, its caption and its information text, and may hide the
// NPC figure while it is shown.
//
//   class FleetWindow : public TabWindow {
//   public:
//       FleetWindow() : TabWindow(lang(u"060001"), u"npc_fleet", WindowName::FLEET_WINDOW) {
//           addPanel(rt::make<FormationPanel>(), WindowName::FLEET_FORMATION_TAB, lang(u"060002"), lang(u"060003"));
//           addPanel(rt::make<EnhancePanel>(), WindowName::FLEET_ENHANCE_TAB, lang(u"060004"), lang(u"060005"), false);
//       }
//   };
//
// panelName(name) selects the tab of that name through the bar (a locked tab falls back to the
// first open one); reading panelName gives "" (the tab shown now is the UI manager's record:
// nowWindowPanelName, and MainVO nowWindow's "panel" while this window is the current one).
// hide deselects the tab and hides every panel, so the next panelName shows a panel afresh.
// Tab button styles: tabBtnStyle3 for the skill battle and formation tabs, tabBtnStyle2 for the
// commander, navigation and trade tabs, tabBtnStyle for the others.
#include <map>

#include "game/Forward.h"
#include "game/module/SingleWindow.h"
#include "rt/Forward.h"

namespace game::module {

class TabWindow : public SingleWindow {
    RT_CLASS(TabWindow, SingleWindow)
public:
    explicit TabWindow(const rt::String& title = u"", const rt::String& npcName = u"", const rt::String& windowName = u"");

    void hide() override;
    void panelName(const rt::String& name) override;
    rt::String panelName() const override { return SingleWindow::panelName(); }
    rt::String getIndexZeroTabName() const override;
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String& name) const override;

    const rt::Ref<components::TabButtonBar>& tabBtnBar() const { return _tabBtnBar; }
    const rt::Ref<rt::Sprite>& panels() const { return _panels; }
    // The tab panel shown now, or null.
    const rt::Ref<display::GameSprite>& panel() const { return _panel; }

protected:
    // Adds a tab (in tab order, when the window builds itself).
    virtual void addPanel(const rt::Ref<display::GameSprite>& panel, const rt::String& tabButtonName,
                          const rt::String& tabButtonLabel, const rt::String& tabInfo, bool isShowNpc = true);
    // Shows one tab panel (feature windows do more and call this).
    virtual void switchPanel(const rt::Ref<display::GameSprite>& value);
    virtual void tabBtnBarSelectedChanged(rt::Event& e);
    rt::Ref<components::TabButton> getTabBtnByName(const rt::String& name) const;
    void startup() override;

    std::map<rt::String, rt::Ref<display::GameSprite>> _panelList;
    rt::Ref<display::GameSprite> _panel;
    rt::Ref<rt::Sprite> _panels;
    rt::Ref<components::TabButtonBar> _tabBtnBar;

private:
    std::map<rt::String, rt::Ref<components::TabButton>> _tabButtonDict;
    rt::Value _style = rt::null;
    std::map<rt::String, rt::String> _tabInfoDict;
    std::map<rt::String, bool> _hideNPCPanelDict;
    rt::Connections _tabListeners;  // the last member: it goes first
};

}  // namespace game::module
