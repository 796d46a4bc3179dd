#pragma once
// The on/off box: up, over, down and disabled skins switched by visibility (no fade), a check
// mark (the icon, shown while selected) and a TextLink label. A click toggles selected; each
// change of selected dispatches Event::CHANGE (not bubbling).
//
//   auto box = rt::make<CheckBox>(CommonNew::config()->getStyle(u"checkBox1"), lang(u"200128"));
//   box->on(rt::Event::CHANGE, this, &XPanel::onAutoBuy);
//
// Skins by class name: the arguments, else the style's iconSkin, upSkin, overSkin, downSkin and
// disabledSkin. An empty down name makes the over skin serve as the down skin (the same object),
// an empty disabled name the up skin as the disabled skin. A skin class that no library defines
// gives an empty sprite in its place (Initialization logs the name). The label stands at the up
// skin's width unless the style has textLinkProperty (which places it).
//
// After each pointer step (over, out, press, release, click) the label shows its text as an
// event link with the key "#"; setting label shows it plainly again. Disabled, the box takes no
// pointer events (mouseEnabled and mouseChildren false); enabling it again leaves mouseChildren
// false, as the game has it. A press listens on the stage for the release; that listener goes
// with the release, when the box leaves the stage and with the box.
#include <cstdint>

#include "game/components/TextLink.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::components {

class CheckBox : public rt::Sprite {
    RT_CLASS(CheckBox, rt::Sprite)
public:
    explicit CheckBox(const rt::Value& style = rt::null, const rt::String& label = u"", std::int32_t width = -1,
                      const rt::String& iconSkin = u"", const rt::String& upSkin = u"",
                      const rt::String& overSkin = u"", const rt::String& downSkin = u"",
                      const rt::String& disabledSkin = u"");
    ~CheckBox() override;

    rt::String label() const;
    // Stores the text and shows it as the label's markup.
    void setLabel(const rt::String& value);
    bool selected() const { return _selected; }
    // A different value: stored, the icon shown or hidden, then CHANGE.
    virtual void setSelected(bool value);
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    const rt::Ref<TextLink>& textField() const { return _textField; }
    // The label's style.
    void setTextLinkProperty(const rt::Value& value);
    void setTextSize(std::int32_t width, std::int32_t height);

    // The skin shown now, and the parts.
    const rt::Ref<rt::DisplayObject>& nowState() const { return _nowState; }
    const rt::Ref<rt::DisplayObject>& upState() const { return _upState; }
    const rt::Ref<rt::DisplayObject>& overState() const { return _overState; }
    const rt::Ref<rt::DisplayObject>& downState() const { return _downState; }
    const rt::Ref<rt::DisplayObject>& disabledState() const { return _disabledState; }
    const rt::Ref<rt::DisplayObject>& icon() const { return _icon; }

protected:
    void selectedChanged();
    virtual void mouseClickHandler(rt::MouseEvent& e);
    void switchState(const rt::Ref<rt::DisplayObject>& next);
    // The label as an event link with the key "#".
    void linkLabel();

private:
    void mouseUpHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseDownHandler(rt::MouseEvent& e);
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void removedFromStage(rt::Event& e);

    rt::Ref<rt::DisplayObject> _nowState;
    bool _enabled = true;
    rt::Ref<TextLink> _textField;
    rt::Ref<rt::DisplayObject> _downState;
    rt::Ref<rt::DisplayObject> _icon;
    rt::Ref<rt::DisplayObject> _overState;
    rt::Ref<rt::DisplayObject> _disabledState;
    rt::Ref<rt::DisplayObject> _upState;
    bool _selected = false;
    rt::String _textString;
    rt::Connections _stageListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::components
