/*
 * Builds a check box from named skins and a label, and keeps its look in step with the pointer and
 * its selected flag. The pointer handlers each swap the visible skin through switchState, tell the
 * label its new look and rebuild its link with linkLabel. A click runs through mouseClickHandler
 * to setSelected, which shows or hides the icon and sends CHANGE. A press also puts a release
 * listener on the stage, so letting go outside the box still resets the look.
 */
#include "game/components/CheckBox.h"

#include "com/norrik/utils/MyString.h"
#include "game/components/Button.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"

namespace game::components {

RT_DEFINE_CLASS(CheckBox, "game.components.CheckBox") {
    c.accessor(u"label", &CheckBox::label, &CheckBox::setLabel)
        .accessor(u"selected", &CheckBox::selected, &CheckBox::setSelected)
        .accessor(u"enabled", &CheckBox::enabled, &CheckBox::setEnabled)
        .setter(u"textLinkProperty", &CheckBox::setTextLinkProperty)
        .declaredAs(u"Object")
        .constructible();
}

CheckBox::CheckBox(const rt::Value& style, const rt::String& label, std::int32_t width, const rt::String& iconSkin,
                   const rt::String& upSkin, const rt::String& overSkin, const rt::String& downSkin,
                   const rt::String& disabledSkin) {
    rt::String icon = iconSkin, up = upSkin, over = overSkin, down = downSkin, disabled = disabledSkin;
    auto s = style.as<rt::DynObject>();
    if (s) {
        // An argument wins over the style, and a style value counts only when it converts to true.
        // With no downSkin in either, down stays empty and the over skin is shared below.
        auto skin = [&s](rt::String& name, const char16_t* k) {
            if (!name.isEmpty()) return;
            if (rt::Value v = s->get(k); rt::toBoolean(v)) name = rt::toString(v);
        };
        skin(icon, u"iconSkin");
        skin(up, u"upSkin");
        skin(over, u"overSkin");
        skin(down, u"downSkin");
        skin(disabled, u"disabledSkin");
    }
    _icon = Button::makeSkin(icon, u"icon");
    _upState = Button::makeSkin(up, u"upState");
    _overState = Button::makeSkin(over, u"overState");
    _downState = down.isEmpty() ? _overState : Button::makeSkin(down, u"downState");
    _disabledState = disabled.isEmpty() ? _upState : Button::makeSkin(disabled, u"disabledState");
    // The skins and the icon are the box's look and take no mouse: a tap on them is the box's.
    // (A state swapped in under the finger would otherwise take the release from the skin that
    // took the press, and the click would never come.)
    for (auto* skin : {&_upState, &_overState, &_downState, &_disabledState, &_icon}) {
        addChild(*skin);
        if (rt::InteractiveObject* io = (*skin)->asInteractive()) {
            io->setMouseEnabled(false);
            if (rt::DisplayObjectContainer* c = io->asContainer()) c->setMouseChildren(false);
        }
    }
    _overState->setVisible(false);
    _downState->setVisible(false);
    // A shared disabled skin is the up skin itself, and hiding it would leave the new box with no
    // skin showing.
    if (_disabledState != _upState) _disabledState->setVisible(false);
    _icon->setVisible(false);
    // switchState dereferences _nowState, so it is set before any handler is registered.
    _nowState = _upState;

    _textField = rt::make<TextLink>(false, style, width);
    _textField->setName(u"textField");
    if (!s || !rt::toBoolean(s->get(u"textLinkProperty"))) _textField->setX(_upState->width());
    _textString = label;
    _textField->setHtmlText(label);
    addChild(_textField);

    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &CheckBox::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &CheckBox::mouseOutHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_DOWN, this, &CheckBox::mouseDownHandler);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &CheckBox::clickHandler);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &CheckBox::removedFromStage);
}

CheckBox::~CheckBox() = default;  // _stageListeners drops the release listener

// Reads the text back from the field; _textString keeps the markup as it was given, for linkLabel.
rt::String CheckBox::label() const { return _textField->text(); }

void CheckBox::setLabel(const rt::String& value) {
    _textString = value;
    _textField->setHtmlText(value);
}

void CheckBox::setSelected(bool value) {
    // An equal value ends here, so a CHANGE listener that sets the same value again causes no
    // second event.
    if (value == _selected) return;
    _selected = value;
    _icon->setVisible(value);
    selectedChanged();
}

void CheckBox::selectedChanged() {
    rt::Event e(rt::Event::CHANGE, false, false);
    dispatchEvent(e);
}

// Runs in full even for an unchanged value: enabling an enabled box under the pointer shows the up
// skin until the next pointer step.
void CheckBox::setEnabled(bool value) {
    _enabled = value;
    _textField->setEnabled(value);
    setMouseEnabled(value);
    if (value) {
        switchState(_upState);
    } else {
        switchState(_disabledState);
        setMouseChildren(false);
    }
}

void CheckBox::setTextLinkProperty(const rt::Value& value) { _textField->setStyle(value); }

void CheckBox::setTextSize(std::int32_t width, std::int32_t height) {
    _textField->setWidth(width);
    _textField->setHeight(height);
}

void CheckBox::switchState(const rt::Ref<rt::DisplayObject>& next) {
    // Hiding comes first because next can be the skin already shown, as when a press goes from
    // over to a shared down skin; the reverse order would leave it hidden.
    _nowState->setVisible(false);
    next->setVisible(true);
    _nowState = next;
}

// Starts from the stored markup, not the field's current content, so repeated calls do not nest
// one link in another.
void CheckBox::linkLabel() { _textField->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(_textString, u"#")); }

void CheckBox::mouseOverHandler(rt::MouseEvent&) {
    switchState(_overState);
    _textField->mouseOver();
    linkLabel();
}

void CheckBox::mouseOutHandler(rt::MouseEvent&) {
    switchState(_upState);
    _textField->mouseOut();
    linkLabel();
}

void CheckBox::mouseDownHandler(rt::MouseEvent&) {
    // A second press with no release in between must not leave two release listeners.
    _stageListeners.clear();
    if (auto st = stage()) _stageListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &CheckBox::mouseUpHandler);
    switchState(_downState);
    _textField->mouseDown();
    linkLabel();
}

void CheckBox::mouseUpHandler(rt::MouseEvent& e) {
    _stageListeners.clear();
    if (e.target() == this) {
        switchState(_overState);
        _textField->mouseOver();
    } else {
        switchState(_upState);
        _textField->mouseOut();
    }
    linkLabel();
}

void CheckBox::clickHandler(rt::MouseEvent& e) { mouseClickHandler(e); }

void CheckBox::mouseClickHandler(rt::MouseEvent&) {
    // CHANGE listeners run inside this call; a label they set is stored in _textString, so the
    // linkLabel below already uses it.
    setSelected(!_selected);
    linkLabel();
}

void CheckBox::removedFromStage(rt::Event& e) {
    if (e.target() == this) _stageListeners.clear();
}

}  // namespace game::components
