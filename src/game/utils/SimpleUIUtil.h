#pragma once
// The simple view elements of a screen, built from one node of a UI layout document:
//
//   SimpleUIUtil::takeDisplayObject(layout, *this);   // each <displayObject view=".." name=".."/>
//   SimpleUIUtil::takeText(layout, *_body, *this);    // fields in _body, stored on the panel
//
// Each builder walks the node's direct children of its element name in document order, makes
// one element per child (style first, then the `property` JSON), appends it on top of the
// container and stores it on the receiver under its `name` through the receiver's class table
// (the receiver is the container when none is given); the element's display name is that name
// too. Neither the container nor the receiver is kept, so a view builds into itself in its
// constructor. A null node builds nothing. A JSON text that does not decode stops the builder
// at that element (logged): what was built before stays. An element whose name the receiver
// does not take is built and logged. A view reads its layout through game::ui::Layout, whose
// build runs these builders.
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::utils {

class SimpleUIUtil {
public:
    static constexpr const char16_t* DISPLAY_OBJECT = u"displayObject";
    static constexpr const char16_t* PIC = u"pic";
    static constexpr const char16_t* TEXT = u"text";
    static constexpr const char16_t* BUTTON = u"button";
    static constexpr const char16_t* STATIC_TEXT = u"staticText";
    static constexpr const char16_t* GAME_BUTTON = u"gameButton";

    // Symbols of the class named by `view`; a movie clip is stopped on frame 1. An unknown class
    // stores null under its name.
    static void takeDisplayObject(const rt::Ref<rt::XML>& layout,
                                  rt::DisplayObjectContainer& container);
    static void takeDisplayObject(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container,
                                  rt::Object& receiver);
    // A Pic of a GameLoader (picProp) and the frame symbol `frame` (frameProp), with `effect`.
    static void takePic(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container);
    static void takePic(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container,
                        rt::Object& receiver);
    // A GameTextField dressed with the style `style`, its text cleared (or the text of its `textID`).
    static void takeText(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container);
    static void takeText(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container,
                         rt::Object& receiver);
    // A Button of the style `style`, labelled with the text of `labelID` (none when empty).
    static void takeButton(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container);
    static void takeButton(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container,
                           rt::Object& receiver);
    // A GameTextField showing the text of `textID`, with the tip of `toolTipID`; never stored.
    static void takeStaticText(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container);
    // A GameButton of the skin symbol `btn` and a label dressed by `labelProp`; the text of
    // `labelID` replaces the label's text when given.
    static void takeGameButton(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container);
    static void takeGameButton(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& container,
                               rt::Object& receiver);
};

}  // namespace game::utils
