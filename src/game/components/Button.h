#pragma once
// The skinned button: four state skins (up, over, down, disabled) made from symbol classes by
// name and cross-faded over effDuration seconds, a centred TextLink label clipped to the padded
// inner rectangle, a hit area (the padded rectangle or hitAreaPadding's insets) and a width that
// can follow the label (autoWidth, at least minWidth).
//
//   auto ok = rt::make<Button>(CommonNew::config()->getStyle(u"button1"), lang(u"100001"));
//   ok->on(rt::MouseEvent::CLICK, this, &XPanel::onOk);
//
// Clicks are routed: the button keeps one click listener (a second add replaces the first, any
// remove of CLICK silences the button) and calls it only while enabled; a disabled button with a
// tip (its ToolTipUtil binding's toolTip) shows "3@@" + tip as a floating message on each click.
//
// The button's own press listener shows the down skin and does nothing else (its
// pressLookListener; a subclass's mouseDownHandler only changes the look too): an owner acting on
// the press adds a MOUSE_DOWN listener of its own, which the input driver's reach rule sees.
// A press listens on the stage for the release. The release handler does nothing while the
// button is disabled, so a button disabled while pressed keeps that listener until the next
// release while enabled; it is dropped when the button leaves the stage and when it goes away.
// A missing skin symbol gives an empty sprite in its place (Initialization logs the name).
#include "game/components/ClickRoute.h"
#include "game/components/TextLink.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace game::components {

class Button : public rt::Sprite {
    RT_CLASS(Button, rt::Sprite)
public:
    explicit Button(const rt::Value& style = rt::null, const rt::String& label = u"",
                    const rt::String& upSkin = u"", const rt::String& overSkin = u"",
                    const rt::String& downSkin = u"", const rt::String& disabledSkin = u"");
    ~Button() override;

    // Cross-fade seconds between skins (0: at once).
    double effDuration = 0;
    // Free payload of the owner.
    rt::Value detail = rt::null;

    // Click routing: CLICK goes to the one stored listener.
    rt::ListenerId addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                    bool useCapture = false, int priority = 0,
                                    bool useWeak = false) override;
    void removeEventListener(const rt::String& type, const rt::ListenerId& id,
                             bool useCapture = false) override;
    using rt::Sprite::addEventListener;
    using rt::Sprite::removeEventListener;

    // Resize the skins (not a rescale) and lay the label out again.
    void setWidth(double w) override;
    void setHeight(double h) override;

    void setSize(std::int32_t value);
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    void setMaxWidth(std::int32_t value);
    void takeMouseOver();
    void takeMouseOut();
    void setPaddingUp(std::int32_t v);
    void setPaddingRight(std::int32_t v);
    void setPaddingDown(std::int32_t v);
    void setPaddingLeft(std::int32_t v);
    void setPadding(std::int32_t v);
    void updateLabel();
    void autoSetPosition();
    bool autoWidth() const { return _autoWidth; }
    void setAutoWidth(bool value);
    const rt::Ref<TextLink>& textField() const { return _textField; }
    rt::String label() const;
    void setLabel(const rt::String& value);

    // The skin shown now (upState, overState, downState or disabledState).
    const rt::Ref<rt::DisplayObject>& nowState() const { return _nowState; }
    const rt::Ref<rt::DisplayObject>& upState() const { return _upState; }
    const rt::Ref<rt::DisplayObject>& overState() const { return _overState; }
    const rt::Ref<rt::DisplayObject>& downState() const { return _downState; }
    const rt::Ref<rt::DisplayObject>& disabledState() const { return _disabledState; }

    // The container of the four state skins.
    const rt::Ref<rt::Sprite>& states() const { return _states; }

    // A state skin of that class, named name; a class that no library defines gives an empty
    // sprite (Initialization logs the name). The check boxes make theirs the same way.
    static rt::Ref<rt::DisplayObject> makeSkin(const rt::String& className, const char16_t* name);

protected:
    // Cross-fades from the shown skin to next and moves next to the top of its own parent (a
    // subclass may keep a skin of its own outside the state container).
    void switchState(const rt::Ref<rt::DisplayObject>& next);
    virtual void mouseOverHandler(rt::MouseEvent& e);
    virtual void mouseOutHandler(rt::MouseEvent& e);
    virtual void mouseDownHandler(rt::MouseEvent& e);

private:
    void switchStateComplete(const rt::Ref<rt::DisplayObject>& previous);
    void clickHandler(rt::Event& e);
    void mouseUpHandler(rt::MouseEvent& e);
    void removedFromStage(rt::Event& e);
    void killFades();
    double labelWidth() const;

    bool _enabled = true;
    rt::Ref<rt::DisplayObject> _downState;
    std::int32_t _paddingBottom = 0;
    rt::Ref<rt::DisplayObject> _overState;
    rt::Ref<rt::Sprite> _states;
    std::int32_t _paddingTop = 0;
    std::int32_t _maxWidth = -1;
    rt::Ref<rt::DisplayObject> _nowState;
    std::int32_t _width = 0;
    rt::Ref<rt::Shape> _mask;
    std::int32_t _height = 0;
    rt::Ref<TextLink> _textField;
    rt::Value _hitAreaPadding = rt::null;
    ClickRoute _click;  // the owner's click listener
    bool _autoWidth = false;
    std::int32_t _paddingRight = 0;
    std::int32_t _minWidth = -1;
    rt::Ref<rt::DisplayObject> _disabledState;
    rt::Ref<rt::DisplayObject> _upState;
    std::int32_t _paddingLeft = 0;
    double _letterSpacing = 0;
    double _textLinkY = 0;
    rt::Ref<rt::Sprite> _hit;
    rt::Connections _labelListeners;  // on _textField
    rt::Connections _stageListeners;
};

}  // namespace game::components
