/*
 * Builds a window whose tab bar decides which one of several stacked panels is shown. addPanel
 * files the panel, button, information text and NPC flag under one tab name; choosing a tab makes
 * the bar send CHANGE, and the handler finds the panel by the selected name and passes it to
 * switchPanel. That call hides the old panel, shows the new one and brings the text, the window
 * record and the NPC figure into line. _panel holds the shown panel and is cleared by hide, so the
 * same tab can be shown again.
 */
#include "game/module/TabWindow.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/model/MainModelLocator.h"
#include "game/module/NpcContainer.h"
#include "game/module/WindowParts.h"
#include "game/utils/Initialization.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"

namespace game::module {

// panelName is overloaded as getter and setter, so the casts are needed to name which one is
// meant.
RT_DEFINE_CLASS(TabWindow, "game.module.TabWindow") {
    c.accessor(u"panelName", static_cast<rt::String (TabWindow::*)() const>(&TabWindow::panelName),
               static_cast<void (TabWindow::*)(const rt::String&)>(&TabWindow::panelName));
}

using common::AppConfig;
using common::WindowName;
using components::TabButton;
using components::TabButtonBar;

namespace {

}  // namespace

TabWindow::TabWindow(const rt::String& title, const rt::String& npcName, const rt::String& windowName)
    : SingleWindow(title, npcName, windowName) {
    _style = common::style(u"tabWindow");
    _tabBtnBar = rt::make<TabButtonBar>();
    _tabBtnBar->setName(u"tabBtnBar");
    addChild(_tabBtnBar);
    // The bar is styled before the panels are placed, because their position uses its height.
    // Without a style name the bar keeps its defaults.
    const rt::Value barStyle = WindowParts::key(_style, AppConfig::isApp() ? u"appTabBtnBarStyle" : u"tabBtnBarStyle");
    if (rt::toBoolean(barStyle)) utils::Initialization::initObject(_tabBtnBar, common::style(rt::toString(barStyle)));
    _panels = rt::make<rt::Sprite>();
    _panels->setName(u"panels");
    addChild(_panels);
    // Puts the panels right under the bar: a bar at y 30 with height 25 gives 55.
    _panels->setY(_tabBtnBar->y() + _tabBtnBar->height());
    _tabListeners.on(*_tabBtnBar, rt::Event::CHANGE, this, &TabWindow::tabBtnBarSelectedChanged);
}

// The tab name is the key of all the maps and the panel's own name, so it must be unique in the
// window; a repeated name would replace the earlier entries while the earlier panel stays in
// _panels.
void TabWindow::addPanel(const rt::Ref<display::GameSprite>& panel, const rt::String& tabButtonName,
                         const rt::String& tabButtonLabel, const rt::String& tabInfo, bool isShowNpc) {
    panel->setName(tabButtonName);
    _panels->addChild(panel);
    _panelList[tabButtonName] = panel;
    const char16_t* styleName = u"tabBtnStyle";
    if (tabButtonName == WindowName::SKILLS_BATTLE_TAB || tabButtonName == WindowName::SKILLS_FORMATION_TAB)
        styleName = u"tabBtnStyle3";
    else if (tabButtonName == WindowName::SKILLS_COMMANDER_TAB || tabButtonName == WindowName::SKILLS_NAVIGATION_TAB ||
             tabButtonName == WindowName::SKILLS_TRADE_TAB)
        styleName = u"tabBtnStyle2";
    const rt::Value buttonStyle = WindowParts::key(_style, styleName);
    auto tab = rt::make<TabButton>(rt::toBoolean(buttonStyle) ? common::style(rt::toString(buttonStyle)) : rt::null,
                                   u"", u"", u"", u"", u"", u"", tabButtonName, tabButtonLabel);
    _tabBtnBar->addTabButton(tab);
    _tabBtnBar->sortTabBtn();
    _tabInfoDict[tabButtonName] = tabInfo;
    _tabButtonDict[tabButtonName] = tab;
    // Only tabs that hide the figure get an entry; switchPanel tests for its presence, not its
    // value.
    if (!isShowNpc) _hideNPCPanelDict[tabButtonName] = true;
}

void TabWindow::tabBtnBarSelectedChanged(rt::Event&) {
    const auto& selection = _tabBtnBar->selection();
    // Deselecting, as hide does, leaves no selection, and there is then nothing to switch to.
    if (!selection) return;
    auto it = _panelList.find(selection->name());
    // A tab without a panel passes null, which switchPanel ignores, so the present panel stays.
    switchPanel(it != _panelList.end() ? it->second : nullptr);
}

void TabWindow::switchPanel(const rt::Ref<display::GameSprite>& value) {
    // Choosing the shown panel again does nothing, so its hide and show are not repeated.
    if (value == _panel || !value) return;
    if (_panel) _panel->hide();  // none before the first tab
    _panel = value;
    common::Common::ui()->nowWindowPanelName(_panel->name());
    _panel->show();
    // The text and the NPC flag follow the bar's selection, not the panel passed in, so the two
    // should agree when this is called directly.
    const rt::String selected = _tabBtnBar->selection() ? _tabBtnBar->selection()->name() : rt::String(u"");
    auto info = _tabInfoDict.find(selected);
    setInfoTextField(info != _tabInfoDict.end() ? info->second : rt::String(u""));
    const auto& main = model::MainModelLocator::getInstance()->main;
    // The record is changed only if it belongs to this window; another window may be the current
    // one.
    if (auto record = main->nowWindow().as<rt::DynObject>();
        record && record->get(u"instance").as<rt::Object>().get() == this)
        record->set(u"panel", rt::Value(_panel->name()));
    _npcContainer->setVisible(!_hideNPCPanelDict.count(selected) && !AppConfig::isApp());
}

// The base startup runs first so that what it adds ends up below. Adding a child again moves it to
// the top, so the order of the three calls is the stacking order.
void TabWindow::startup() {
    SingleWindow::startup();
    // The tabs' contents above the frame, and the frame's controls above them: nothing a tab
    // shows covers its tab bar or the close button.
    addChild(_panels);
    addChild(_tabBtnBar);
    addChild(_closeBtn);
}

void TabWindow::hide() {
    SingleWindow::hide();
    // Cleared so that switchPanel does not take the next choice of the same tab for a repeat.
    _panel = nullptr;
    _tabBtnBar->selectedBtn(nullptr);
    // Goes from the last child to the first, so a panel that removes itself while hiding does not
    // shift those still to come: with three panels the order is 2, 1, 0.
    for (std::int32_t i = _panels->numChildren() - 1; i >= 0; --i)
        if (auto view = rt::as<display::GameSprite>(_panels->getChildAt(i))) view->hide();
}

// Only tells the bar; the panel changes through the bar's CHANGE event.
void TabWindow::panelName(const rt::String& name) { _tabBtnBar->setSelectedBtnName(name); }

rt::String TabWindow::getIndexZeroTabName() const { return _tabBtnBar->getIndexZeroTabName(); }

rt::Ref<TabButton> TabWindow::getTabBtnByName(const rt::String& name) const {
    auto it = _tabButtonDict.find(name);
    return it != _tabButtonDict.end() ? it->second : nullptr;
}

rt::Ref<rt::Point> TabWindow::getTabBtnPointByName(const rt::String& name) const {
    auto tab = getTabBtnByName(name);
    if (!tab) return nullptr;
    // The x is the button's middle plus 7: a button at x 100 with width 60 gives 137, before the
    // change to global coordinates.
    return rt::make<rt::Point>(localToGlobal(rt::Point(tab->x() + tab->width() / 2 + 7, _tabBtnBar->y())));
}

}  // namespace game::module
