/*
 * Adds the behaviour of the name panel to a timeline clip. The constructor hangs scripts on two
 * frames, the later script arms the button, and the button's click sends the typed text out as an
 * event.
 */
#include "assets/createRole/view/InputName.h"

#include "assets/CodeSymbols.h"
#include "rt/DataEvent.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"

namespace assets::createRole::view {

namespace {
const bool registered = CodeSymbols::registerType<InputName>(u"createRole.view.InputName");
}  // namespace

InputName::InputName(std::shared_ptr<const SymbolClass> symbol) : SymbolMovieClip(std::move(symbol)) {
    // Script indexes count from 0, so 0 and 35 are frames 1 and 36.
    addFrameScript(0, [this] { frame1(); }, 35, [this] { frame36(); });
}

rt::Ref<rt::DisplayObject> InputName::control(const rt::String& name) const {
    rt::Ref<rt::DisplayObject> c = getChildByName(name);
    // Throwing here lets the frame scripts use the result without a null check of their own.
    if (!c) rt::throwNullReference();
    return c;
}

void InputName::frame1() {
    stop();
    control(u"inputText")->setVisible(false);
    control(u"submitBtn")->setVisible(false);
    control(u"changeNameBtn")->setVisible(false);
}

void InputName::frame36() {
    stop();
    control(u"inputText")->setVisible(true);
    control(u"submitBtn")->setVisible(true);
    control(u"changeNameBtn")->setVisible(true);
    // The same identity on every pass, so it stays one registration; tied to this panel.
    control(u"submitBtn")->on(rt::MouseEvent::CLICK, this, &InputName::clickSubmitBtn);
}

void InputName::clickSubmitBtn(rt::MouseEvent&) {
    auto field = rt::as<rt::TextField>(control(u"inputText"));
    // The name alone is not enough: a control called inputText that is no TextField ends in the
    // same error.
    if (!field) rt::throwNullReference();
    dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, field->text()));
}

}  // namespace assets::createRole::view
