/*
 * Registers InteractiveObject under its flash.display class name and binds its mouse, tab and
 * focus properties by name to the header's getter and setter pairs.
 */
#include "rt/InteractiveObject.h"

namespace rt {

RT_DEFINE_CLASS(InteractiveObject, "flash.display.InteractiveObject") {
    c.accessor(u"mouseEnabled", &InteractiveObject::mouseEnabled, &InteractiveObject::setMouseEnabled)
        .accessor(u"doubleClickEnabled", &InteractiveObject::doubleClickEnabled,
                  &InteractiveObject::setDoubleClickEnabled)
        .accessor(u"tabEnabled", &InteractiveObject::tabEnabled, &InteractiveObject::setTabEnabled)
        .accessor(u"tabIndex", &InteractiveObject::tabIndex, &InteractiveObject::setTabIndex)
        .accessor(u"focusRect", &InteractiveObject::focusRect, &InteractiveObject::setFocusRect)
        .declaredAs(u"Object");
}

// The header's member initialisers apply: a new object takes the mouse, but not double clicks, and
// has tabIndex -1.
InteractiveObject::InteractiveObject() = default;

}  // namespace rt
