#pragma once
// flash.events.MouseEvent. All types bubble except ROLL_OVER and ROLL_OUT. localX/localY are
// in the target's content space, stageX/stageY in stage coordinates.
#include "rt/Event.h"

namespace rt {

class InteractiveObject;

class MouseEvent : public Event {
    RT_CLASS(MouseEvent, Event)
public:
    static constexpr const char16_t* CLICK = u"click";
    static constexpr const char16_t* DOUBLE_CLICK = u"doubleClick";
    static constexpr const char16_t* MOUSE_DOWN = u"mouseDown";
    static constexpr const char16_t* MOUSE_MOVE = u"mouseMove";
    static constexpr const char16_t* MOUSE_OUT = u"mouseOut";
    static constexpr const char16_t* MOUSE_OVER = u"mouseOver";
    static constexpr const char16_t* MOUSE_UP = u"mouseUp";
    static constexpr const char16_t* MOUSE_WHEEL = u"mouseWheel";
    static constexpr const char16_t* ROLL_OUT = u"rollOut";
    static constexpr const char16_t* ROLL_OVER = u"rollOver";

    explicit MouseEvent(const String& type, bool bubbles = true, bool cancelable = false,
                        double localX = 0, double localY = 0,
                        Ref<InteractiveObject> relatedObject = nullptr, bool ctrlKey = false,
                        bool altKey = false, bool shiftKey = false, bool buttonDown = false,
                        std::int32_t delta = 0);

    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    // The object the pointer came from (over) or goes to (out); null for the stage.
    Ref<InteractiveObject> relatedObject;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    bool buttonDown = false;
    std::int32_t delta = 0;

    // Kept for source compatibility; nothing to redraw headless.
    void updateAfterEvent() {}

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
