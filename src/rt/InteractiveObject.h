#pragma once
// flash.display.InteractiveObject: an object that can be the target of mouse and keyboard
// events (see InputDriver for the synthesized sequences).
#include "rt/DisplayObject.h"

namespace rt {

class KeyboardEvent;

class InteractiveObject : public DisplayObject {
    RT_CLASS(InteractiveObject, DisplayObject)
public:
    InteractiveObject();

    // false: the object is never the target of mouse events (the pointer passes on to what
    // lies beneath, or to a mouse-enabled ancestor).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // true: a second click on the same target soon after the first gives DOUBLE_CLICK
    // instead of the second CLICK.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    std::int32_t tabIndex() const { return tabIndex_; }
    void setTabIndex(std::int32_t i) { tabIndex_ = i; }
    // Kept as data (null = the stage's default).
    Value focusRect() const { return focusRect_; }
    void setFocusRect(const Value& v) { focusRect_ = v; }

    InteractiveObject* asInteractive() override { return this; }

    // Seams for the input driver (text fields override them):
    // does a mouse press on this object give it the keyboard focus?
    virtual bool acceptsMouseFocus() const { return false; }
    // Text typed while this object has the focus (after KEY_DOWN, before KEY_UP).
    virtual void acceptTypedText(const String& text) { (void)text; }

private:
    Value focusRect_;
    std::int32_t tabIndex_ = -1;
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
};

}  // namespace rt
