/*
 * Gives a text field link behaviour by applying one of four formats: up, over, down or disabled.
 * Mouse handlers, setEnabled and updateStyle all go through switchState, which remembers the
 * format in _nowStyle and dispatches CHANGE. Style changes edit the formats first and then reapply
 * the remembered one, so the visible state stays the same. A press also listens on the stage,
 * because the button may be released outside the text.
 */
#include "game/components/TextLink.h"

#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"

namespace game::components {

RT_DEFINE_CLASS(TextLink, "game.components.TextLink") {
    c.var(u"disabledStyle", &TextLink::disabledStyle)
        .var(u"upStyle", &TextLink::upStyle)
        .var(u"downStyle", &TextLink::downStyle)
        .var(u"overStyle", &TextLink::overStyle)
        .accessor(u"enabled", &TextLink::enabled, &TextLink::setEnabled)
        .accessor(u"isAddListener", &TextLink::isAddListener, &TextLink::setIsAddListener)
        .setter(u"size", &TextLink::setSize)
        .setter(u"style", &TextLink::setStyle)
        .declaredAs(u"Object")
        .constructible();
}

namespace {

// Writes each key as a property of the target, falsy values included. A source that is not a
// dynamic object changes nothing.
void copyOnto(rt::Object& target, const rt::Value& source) {
    auto from = source.as<rt::DynObject>();
    if (!from) return;
    for (const rt::String& key : from->keys()) rt::setProperty(target, key, from->get(key));
}

}  // namespace

TextLink::TextLink(bool isAddListener, const rt::Value& style, std::int32_t width)
    : GameTextField(0, false, false, u"left"), _isAddListener(isAddListener) {
    // Each call makes a separate format from the field's present settings, so the states can later
    // differ. No colour is set here.
    auto make = [this] {
        auto f = rt::make<rt::TextFormat>();
        f->font = font();
        f->bold = bold();
        f->size = size();
        f->align = align();
        f->underline = underline();
        return f;
    };
    upStyle = make();
    overStyle = make();
    downStyle = make();
    disabledStyle = make();
    if (auto s = style.as<rt::DynObject>()) {
        setStyle(style);
        if (rt::Value p = s->get(u"textLinkProperty"); rt::toBoolean(p)) copyOnto(*this, p);
        // Applied once more over all four formats, so at construction the common size beats a
        // state's own: with size 14 and upStyle size 16, setStyle leaves up at 16 and this line
        // brings it back to 14. A later setStyle call keeps the 16.
        if (rt::Value v = s->get(u"size"); rt::toBoolean(v)) setSize(rt::toInt32(v));
    } else {
        upStyle->color = 0x333333;
        overStyle->color = 0x000000;
        downStyle->color = 0x666666;
        disabledStyle->color = 0x999999;
    }
    // -1 means no width was given. A given width also turns the mouse handlers on, even if
    // isAddListener was false, and this must come before setEnabled reads the flag.
    if (width != -1) {
        setWidth(width);
        _isAddListener = true;
    }
    addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) { removedFromStage(e); });
    // Registers the handlers and applies the up format for the first time; until a state is
    // applied, updateStyle does nothing.
    setEnabled(true);
}

TextLink::~TextLink() = default;  // _stageListeners drops the release listener

void TextLink::forAll(const std::function<void(rt::TextFormat&)>& f) {
    for (auto* format : {&upStyle, &overStyle, &downStyle, &disabledStyle})
        if (*format) f(**format);
}

void TextLink::setEnabled(bool value) {
    // Set before switchState, which would otherwise still refuse the up format when a disabled
    // link is enabled.
    _enabled = value;
    setMouseEnabled(value);
    if (value) {
        if (_isAddListener) {
            on(rt::MouseEvent::MOUSE_OVER, this, &TextLink::mouseOverHandler);
            on(rt::MouseEvent::MOUSE_OUT, this, &TextLink::mouseOutHandler);
            on(rt::MouseEvent::MOUSE_DOWN, this, &TextLink::mouseDownHandler);
        } else {
            off(rt::MouseEvent::MOUSE_OVER, this, &TextLink::mouseOverHandler);
            off(rt::MouseEvent::MOUSE_OUT, this, &TextLink::mouseOutHandler);
            off(rt::MouseEvent::MOUSE_DOWN, this, &TextLink::mouseDownHandler);
        }
        switchState(upStyle);
    } else {
        // The handlers stay registered. If the link is disabled during a press, the release still
        // arrives from the stage, but switchState refuses the up or over format.
        switchState(disabledStyle);
    }
}

void TextLink::setIsAddListener(bool value) {
    _isAddListener = value;
    // Running setEnabled again adds or removes the handlers; it also puts an enabled link back to
    // its up format.
    setEnabled(_enabled);
}

void TextLink::setSize(std::int32_t value) {
    forAll([value](rt::TextFormat& f) { f.size = value; });
    updateStyle();
}

void TextLink::setStyle(const rt::Value& style) {
    GameTextField::setStyle(style);
    auto s = style.as<rt::DynObject>();
    if (!s || !upStyle) return;  // during the field's own construction the formats are not made yet
    if (rt::Value v = s->get(u"align"); rt::toBoolean(v)) setAlign(rt::toString(v));
    // Falsy common values are skipped, so colour 0, size 0 or bold false change nothing here.
    if (rt::Value v = s->get(u"color"); rt::toBoolean(v)) {
        const std::uint32_t c = rt::toUint32(v);
        forAll([c](rt::TextFormat& f) { f.color = c; });
    }
    if (rt::Value v = s->get(u"bold"); rt::toBoolean(v)) forAll([](rt::TextFormat& f) { f.bold = true; });
    if (rt::Value v = s->get(u"stroke"); rt::toBoolean(v)) setStroke(rt::toUint32(v));
    if (rt::Value v = s->get(u"size"); rt::toBoolean(v)) {
        const double n = rt::toInt32(v);
        forAll([n](rt::TextFormat& f) { f.size = n; });
    }
    // State styles come after the common values and override them: colour 0xFFFFFF with overStyle
    // colour 0 gives white in three states and black for over.
    copyOnto(*upStyle, s->get(u"upStyle"));
    copyOnto(*overStyle, s->get(u"overStyle"));
    copyOnto(*downStyle, s->get(u"downStyle"));
    copyOnto(*disabledStyle, s->get(u"disabledStyle"));
    updateStyle();
}

void TextLink::mouseOver() { switchState(overStyle); }
void TextLink::mouseOut() { switchState(upStyle); }
void TextLink::mouseDown() { switchState(downStyle); }
void TextLink::updateStyle() {
    if (_nowStyle) switchState(_nowStyle);
}

void TextLink::switchState(const rt::Ref<rt::TextFormat>& format) {
    if (!_enabled && format != disabledStyle) return;
    _nowStyle = format;
    GameTextField::setStyle(rt::Value(rt::Ref<rt::Object>(format)));
    // A format's colour applies even when it is black (the style rule skips a colour 0, which
    // would leave the over colour 0x000000 unseen).
    if (format->color && *format->color == 0) setColor(0);
    dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
}

void TextLink::mouseOverHandler(rt::MouseEvent& e) {
    // While the button is held, moving in or out changes nothing, so the down format lasts until
    // the release.
    if (!e.buttonDown) mouseOver();
}

void TextLink::mouseOutHandler(rt::MouseEvent& e) {
    if (!e.buttonDown) mouseOut();
}

void TextLink::mouseDownHandler(rt::MouseEvent&) {
    // Drops a listener left from an earlier press, so one release is handled once.
    _stageListeners.clear();
    if (auto s = stage()) _stageListeners.on(*s, rt::MouseEvent::MOUSE_UP, this, &TextLink::mouseUpHandler);
    mouseDown();
}

void TextLink::mouseUpHandler(rt::MouseEvent& e) {
    _stageListeners.clear();
    if (e.target() == this)
        mouseOver();
    else
        mouseOut();
}

void TextLink::removedFromStage(rt::Event& e) {
    // Once off the stage, the link no longer waits for a release there.
    if (e.target() == this) _stageListeners.clear();
}

}  // namespace game::components
