/*
 * Turns the selection of single tabs into one selection for the bar. A click or SET_CLICK makes a
 * tab select itself and dispatch CHANGE; the bar's handler passes it to selectedBtn, which
 * deselects the previous tab, stores the new one and dispatches the bar's own CHANGE. Opening by
 * name takes the same path, after asking FeatureManager whether the tab is hidden. Add the tabs,
 * lay them out with sortTabBtn, and only then select, since selecting changes the child order the
 * layout follows.
 */
#include "game/components/TabButtonBar.h"

#include <algorithm>

#include "game/components/TabButton.h"
#include "game/module/feature/FeatureManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/debug/Debug.h"
#include "rt/Event.h"

namespace game::components {

RT_DEFINE_CLASS(TabButtonBar, "game.components.TabButtonBar") {
    // The cast picks the setter from the two overloads that share the name.
    c.accessor(u"tabBtnPaddingRight", &TabButtonBar::tabBtnPaddingRight,
               static_cast<void (TabButtonBar::*)(std::int32_t)>(&TabButtonBar::tabBtnPaddingRight))
        .setter(u"skin", &TabButtonBar::skin)
        .setter(u"skinOffX", &TabButtonBar::skinOffX)
        .setter(u"skinOffY", &TabButtonBar::skinOffY)
        .accessor(u"enabled", &TabButtonBar::enabled, static_cast<void (TabButtonBar::*)(bool)>(&TabButtonBar::enabled))
        .constructible();
}

using module::feature::FeatureManager;

TabButtonBar::TabButtonBar() {
    // Only the tabs take taps: a tap on the decoration line or between two tabs goes on to what
    // lies under the bar.
    setMouseEnabled(false);
    _btns = rt::make<rt::Sprite>();
    _btns->setName(u"btns");
    _btns->setMouseEnabled(false);
    addChild(_btns);
    _skinC = rt::make<rt::Sprite>();
    _skinC->setName(u"skinC");
    _skinC->setMouseEnabled(false);
    // The decoration lies above the tabs, so its children must not take the mouse either, or they
    // would catch clicks meant for a tab. _btns keeps its children active for the same clicks.
    _skinC->setMouseChildren(false);
    addChild(_skinC);
}

rt::String TabButtonBar::getIndexZeroTabName() const { return _list.empty() ? rt::String(u"") : _list.front()->name(); }

void TabButtonBar::skin(const rt::String& className) {
    // The first instance is the test, a second one is shown.
    if (!rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className))) return;
    if (auto skin = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className))) {
        skin->setName(u"skin");
        _skinC->addChild(skin);
    }
}

void TabButtonBar::skinOffX(std::int32_t value) { _skinC->setX(value); }
void TabButtonBar::skinOffY(std::int32_t value) { _skinC->setY(value); }

// Reaches the tabs held at this moment; addTabButton does not pass the flag on to a later one.
void TabButtonBar::enabled(bool value) {
    _enabled = value;
    for (const auto& tab : _list) tab->setEnabled(value);
}

bool TabButtonBar::inList(const rt::Ref<TabButton>& tab) const {
    return std::find(_list.begin(), _list.end(), tab) != _list.end();
}

void TabButtonBar::addTabButton(const rt::Ref<TabButton>& tab) {
    if (!tab || inList(tab)) return;
    _list.push_back(tab);
    tab->selected(false);
    // The tab is already listed, so when its bar setter calls addTabButton back, that call returns
    // at once. A tab from another bar is taken out of that bar's list by the same setter.
    tab->bar(self<TabButtonBar>());
    _listeners.on(*tab, rt::Event::CHANGE, this, &TabButtonBar::tabButtonChangeHandler);
    _btns->addChild(tab);
}

void TabButtonBar::removeTabButton(const rt::Ref<TabButton>& tab) {
    if (!tab || !inList(tab)) return;
    // Erased before bar(nullptr), which calls this method again while the tab still points here;
    // the inList check ends that second call.
    _list.erase(std::find(_list.begin(), _list.end(), tab));
    tab->bar(nullptr);
    _listeners.off(*tab, rt::Event::CHANGE, this, &TabButtonBar::tabButtonChangeHandler);
}

void TabButtonBar::selectedBtn(const rt::Ref<TabButton>& tab) {
    // Deselecting a tab dispatches nothing, so this does not lead back into the handler. Listeners
    // of the CHANGE below already see the new selection; with a null tab the selection is emptied
    // without an event.
    if (_nowTabButton) _nowTabButton->selected(false);
    _nowTabButton = tab;
    if (tab && tab->bar().get() == this) dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
}

bool TabButtonBar::isHidden(const rt::Ref<TabButton>& tab) const {
    return FeatureManager::getInstance()->getStateByKey(tab->name()) == FeatureManager::HIDE;
}

void TabButtonBar::setSelectedBtnName(const rt::String& name) {
    auto it = std::find_if(_list.begin(), _list.end(), [&name](const rt::Ref<TabButton>& t) { return t->name() == name; });
    if (it == _list.end()) return;
    rt::Ref<TabButton> tab = *it;
    if (isHidden(tab))
        setNormalTab();
    else
        tab->dispatchEvent(rt::make<rt::Event>(TabButton::SET_CLICK));
}

void TabButtonBar::setNormalTab() {
    // A copy, so the loop and the tab it holds do not depend on what listeners do to _list during
    // the dispatch. Tabs are tried in the order they were added.
    const std::vector<rt::Ref<TabButton>> tabs = _list;
    for (const auto& tab : tabs) {
        if (isHidden(tab)) continue;
        tab->dispatchEvent(rt::make<rt::Event>(TabButton::SET_CLICK));
        return;
    }
    utils::debug::Debug::clear();
    utils::debug::Debug::trace(u"没有默认开启的tab");
}

// Without a selection this is undefined, not null.
rt::Value TabButtonBar::selectedValue() const { return _nowTabButton ? _nowTabButton->value : rt::undefined; }

void TabButtonBar::tabButtonChangeHandler(rt::Event& e) {
    rt::Ref<TabButton> tab = e.target() ? e.target()->self<TabButton>() : nullptr;
    selectedBtn(tab);
}

void TabButtonBar::sortTabBtn() {
    double x = 0;
    for (std::int32_t i = 0; i < _btns->numChildren(); ++i) {
        auto child = _btns->getChildAt(i);
        child->setX(x);
        // The sum is cut to a whole number, so tabs start on whole pixels: with padding 5, widths
        // 80.6 and 70 give positions 0, 85 and 160. A negative padding makes neighbours overlap.
        x = static_cast<std::int32_t>(x + child->width() + _tabBtnPaddingRight);
    }
}

}  // namespace game::components
