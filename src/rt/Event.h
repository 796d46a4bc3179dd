#pragma once
// The base event: a type text, bubbles and cancelable flags, the target and current target of
// a dispatch, its phase, and the propagation and default-action switches.
//
// Events travel as Ref<Event> (rt::make<TimerEvent>(TimerEvent::TIMER)) or by reference.
// Type constants are plain UTF-16 literals, so they are usable in any static initialiser:
//   d.addEventListener(Event::COMPLETE, ...);   if (e.type() == Event::COMPLETE) ...
// A subclass with its own fields overrides clone() (a dispatcher re-dispatching a received
// event sends a clone) and usually toString().
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "rt/Object.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace rt {

class EventDispatcher;

class Event : public Object {
    RT_CLASS(Event, Object)
public:
    // Phases.
    static constexpr std::uint32_t CAPTURING_PHASE = 1;
    static constexpr std::uint32_t AT_TARGET = 2;
    static constexpr std::uint32_t BUBBLING_PHASE = 3;

    // Type texts.
    static constexpr const char16_t* ACTIVATE = u"activate";
    static constexpr const char16_t* ADDED = u"added";
    static constexpr const char16_t* ADDED_TO_STAGE = u"addedToStage";
    static constexpr const char16_t* CANCEL = u"cancel";
    static constexpr const char16_t* CHANGE = u"change";
    static constexpr const char16_t* CLEAR = u"clear";
    static constexpr const char16_t* CLOSE = u"close";
    static constexpr const char16_t* CLOSING = u"closing";
    static constexpr const char16_t* COMPLETE = u"complete";
    static constexpr const char16_t* CONNECT = u"connect";
    static constexpr const char16_t* COPY = u"copy";
    static constexpr const char16_t* CUT = u"cut";
    static constexpr const char16_t* DEACTIVATE = u"deactivate";
    static constexpr const char16_t* ENTER_FRAME = u"enterFrame";
    static constexpr const char16_t* EXIT_FRAME = u"exitFrame";
    static constexpr const char16_t* EXITING = u"exiting";
    static constexpr const char16_t* FRAME_CONSTRUCTED = u"frameConstructed";
    static constexpr const char16_t* FULLSCREEN = u"fullScreen";
    static constexpr const char16_t* ID3 = u"id3";
    static constexpr const char16_t* INIT = u"init";
    static constexpr const char16_t* MOUSE_LEAVE = u"mouseLeave";
    static constexpr const char16_t* OPEN = u"open";
    static constexpr const char16_t* PASTE = u"paste";
    static constexpr const char16_t* REMOVED = u"removed";
    static constexpr const char16_t* REMOVED_FROM_STAGE = u"removedFromStage";
    static constexpr const char16_t* RENDER = u"render";
    static constexpr const char16_t* RESIZE = u"resize";
    static constexpr const char16_t* SCROLL = u"scroll";
    static constexpr const char16_t* SELECT = u"select";
    static constexpr const char16_t* SELECT_ALL = u"selectAll";
    static constexpr const char16_t* SOUND_COMPLETE = u"soundComplete";
    static constexpr const char16_t* TAB_CHILDREN_CHANGE = u"tabChildrenChange";
    static constexpr const char16_t* TAB_ENABLED_CHANGE = u"tabEnabledChange";
    static constexpr const char16_t* TAB_INDEX_CHANGE = u"tabIndexChange";
    static constexpr const char16_t* UNLOAD = u"unload";

    explicit Event(const String& type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const String& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    std::uint32_t eventPhase() const { return phase_; }

    // The object the event was dispatched to (null before the first dispatch).
    Object* target() const { return target_; }
    // The object whose listeners are running now (null outside a dispatch).
    Object* currentTarget() const { return currentTarget_; }
    template <class T>
    T* targetAs() const { return dynamic_cast<T*>(target_); }
    template <class T>
    T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }

    // Finishes the listeners of the current object, then stops.
    void stopPropagation() { stopped_ = true; }
    // Stops at once: no further listener runs, on this object or any other.
    void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
    // Cancels the default action of a cancelable event (no effect otherwise).
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // A fresh copy of the event's own data (type, flags, subclass fields), not yet dispatched.
    virtual Ref<Event> clone() const;
    // [Event type="complete" bubbles=false cancelable=false eventPhase=2]
    String toString() const override;

    // "[ClassName name=value ...]": texts are quoted, other values in their text form.
    String formatToString(const String& className,
                          std::initializer_list<std::pair<const char16_t*, Value>> fields) const;

private:
    friend class EventDispatcher;
    friend class EventLoop;
    // Prepares for a new dispatch to target (clears the switches).
    void beginDispatch(Object* target);

    String type_;
    Object* target_ = nullptr;
    Object* currentTarget_ = nullptr;
    std::uint32_t phase_ = AT_TARGET;
    bool bubbles_ = false;
    bool cancelable_ = false;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace rt
