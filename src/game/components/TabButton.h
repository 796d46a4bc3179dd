#pragma once
// A tab of a tab bar: a Button with a fifth skin for the selected state and two title clips
// ("font.TableTitle$up" while not selected, "font.TableTitle$over" while selected or under the
// pointer, each with its text field "titleTxt") that carry the caption; the button's own label
// stays empty. All five skins and the two titles share the skin container, the shown title always
// above the shown skin. Its name is the tab name, which is also its feature view key: the tab is
// gated by a FeatureBasic handle (left in its parent while locked), and a click acknowledges it.
// A caption wider than the titles' field widens the fields and the tab (never cut).
//
//   auto tab = rt::make<TabButton>(style, u"", u"", u"", u"", u"", u"", WindowName::FLEET_FORMATION_TAB, label);
//   bar->addTabButton(tab);
//
// Selecting a tab (a click while enabled, or the plain event "setClick" whatever its enabled
// state) dispatches CHANGE once; deselecting dispatches nothing. A selected tab moves to the top
// of its parent's children.
//
// The tab's own click handling is registered beside the button's one-listener click route, so
// neither an owner's click listener nor the gating handle letting go of its own (on the first
// acknowledged click) silences the tab. The handle holds the tab weakly, so a tab dropped by its
// holder goes with its handle.
#include "game/components/Button.h"
#include "game/module/Forward.h"
#include "rt/Forward.h"

namespace game::components {

class TabButtonBar;

class TabButton : public Button {
    RT_CLASS(TabButton, Button)
public:
    static constexpr const char16_t* SET_CLICK = u"setClick";
    static constexpr const char16_t* TITLE_UP = u"font.TableTitle$up";
    static constexpr const char16_t* TITLE_OVER = u"font.TableTitle$over";

    explicit TabButton(const rt::Value& style = rt::null, const rt::String& label = u"", const rt::String& upSkin = u"",
                       const rt::String& overSkin = u"", const rt::String& downSkin = u"",
                       const rt::String& disabledSkin = u"", const rt::String& selectedSkin = u"",
                       const rt::String& tabName = u"", const rt::String& tabLabel = u"");

    // Owner's payload.
    rt::Value value = rt::null;

    rt::Ref<TabButtonBar> bar() const;
    // A different bar: out of the old one, into the new one.
    void bar(const rt::Ref<TabButtonBar>& value);
    bool selected() const { return _selected; }
    void selected(bool value);
    // The selected skin's width, then the button's.
    void setWidth(double w) override;

    const rt::Ref<rt::DisplayObject>& selectedState() const { return _selectedState; }
    const rt::Ref<rt::MovieClip>& titleUp() const { return _titleUp; }
    const rt::Ref<rt::MovieClip>& titleOver() const { return _titleOver; }
    const rt::Ref<module::feature::FeatureBasic>& featureBasic() const { return _featureBasic; }

protected:
    void mouseOverHandler(rt::MouseEvent& e) override;
    void mouseOutHandler(rt::MouseEvent& e) override;
    void mouseDownHandler(rt::MouseEvent& e) override;

private:
    void mouseClickHandler();
    void setMouseClickHandler(rt::Event& e);
    rt::Ref<rt::MovieClip> makeTitle(const char16_t* className, const char16_t* name, double y,
                                     const rt::String& text);
    void showOverTitle();
    void fitCaption();

    bool _selected = false;
    rt::Ref<rt::DisplayObject> _selectedState;
    std::weak_ptr<TabButtonBar> _bar;  // the bar holds its tabs
    rt::Ref<module::feature::FeatureBasic> _featureBasic;
    rt::Ref<rt::MovieClip> _titleUp;
    rt::Ref<rt::MovieClip> _titleOver;
};

}  // namespace game::components
