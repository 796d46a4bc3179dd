#pragma once
// createRole.view.InputName: the name-entry panel of the role creation screen (every language
// set's role-name input library). Frame 1 stops and hides the three controls; frame 36 stops,
// shows them and arms submitBtn; a click on submitBtn dispatches one non-bubbling "data"
// DataEvent on the panel with the field's text. kkk and the timeline between the labels are art.
//
//   auto panel = assets::Symbols::create<rt::MovieClip>(u"createRole.view.InputName");
//   panel->addEventListener(rt::DataEvent::DATA, this, u"submit", [this](rt::Event& e) { ... });
//   panel->gotoAndPlay(u"startup");  // rests on 36 with the controls shown
#include "assets/SymbolMovieClip.h"
#include "rt/Forward.h"

namespace assets::createRole::view {

class InputName : public SymbolMovieClip {
public:
    explicit InputName(std::shared_ptr<const SymbolClass> symbol);

    // The listener of submitBtn (armed on frame 36); the mouse event's fields are not used.
    void clickSubmitBtn(rt::MouseEvent& event);

private:
    void frame1();
    void frame36();
    // A control the art must provide on frames 1 and 36 (the runtime's null-reference error
    // when it does not).
    rt::Ref<rt::DisplayObject> control(const rt::String& name) const;
};

}  // namespace assets::createRole::view
