#pragma once
// Synthesized pointer and keyboard input for a stage: what tests and the client's driver use
// in place of a real mouse and keyboard. Each call dispatches the platform's event sequence.
//
//   InputDriver& in = stage->input();
//   in.click(100, 40);                       // at a stage point
//   in.clickOn(u"hud.bottomBar.btnFleet");   // on an object found by name path
//
// Target: the topmost mouse-enabled interactive object under the point (hitTarget), or the
// stage when there is none. Invisible objects, masks, objects outside their mask or scrollRect
// and sprites outside their hitArea are never hit; alpha does not matter. Within a container the
// children are tried from the top: the first interactive target found wins. A hit on a
// non-interactive object (Shape, Bitmap), on the container's own graphics or on a mouse-disabled
// object does not stop the search: objects lower in the container may still be hit; when none
// is, the container itself is the target if it is mouse-enabled, else the question passes to its
// parent. A container with mouseChildren false is the target for everything inside it.
//
// Sequences:
//   move:    MOUSE_OUT (old target), ROLL_OUT (each object left, innermost first),
//            MOUSE_OVER (new target), ROLL_OVER (each object entered, outermost first) when
//            the target changes; then MOUSE_MOVE on the target; a dragged sprite follows.
//   press:   move, MOUSE_DOWN (buttonDown true); the focus moves to an object that accepts it.
//   release: move, MOUSE_UP, then CLICK when the target is the one pressed; the second click on
//            the same double-click-enabled target within kDoubleClickMs is DOUBLE_CLICK instead.
//   wheel:   move, MOUSE_WHEEL with delta.
//   keys:    KEY_DOWN / KEY_UP to stage.focus, or the stage when nothing has the focus.
// The stage and over/out: the stage gets no over/out/roll events.
//
// By name path: the segments are child names from the stage ("hud.bottomBar.btnFleet"); a
// first segment that is not a stage child is looked up in the main document (root). The
// pointer goes to the object's point, the centre of its stage bounds (of its hitArea when it
// has one), and the events go where a player's tap there goes (hitTarget). The action reaches
// the object only when that target is the object or lies inside it, or when the target is an
// ancestor and the object, drawn at its point but taking no mouse there, is a part (a label, an
// icon, a skin) of a control: the target or one of its ancestors is a sprite in button mode, a
// container with mouseChildren false, or listens itself for CLICK, DOUBLE_CLICK, MOUSE_DOWN or
// MOUSE_UP (the stage is no control; a container with mouseEnabled and mouseChildren false
// between the object and a target that is no control itself passed the tap on). A tap on one
// part of a row reaches the row's other parts: when the target lies over the object's point but
// takes no tap itself (no button mode, no CLICK, DOUBLE_CLICK or MOUSE_DOWN listener; a tip's
// MOUSE_UP listener is none, nor a text field's click on links whose LINK event no listener
// on it or above it takes: a title styled as a link), and the first object above it that does
// listens itself for a tap's events (a list renderer, a plate listening for the click) and
// holds the object, the action reaches the object unless the object or something between it
// and the row has a CLICK or DOUBLE_CLICK of its own, or a MOUSE_DOWN listener other than a
// sprite's pressLookListener (the events go to the target and bubble to the row, so a part acting
// on the press, a drag strip or a button sailing on it, never hears it; a button whose press only
// shows its pressed look marks that listener so; a label on a row's background keeps the mouse
// for its tip). Otherwise:
// ArgumentError "Cannot send mouse events to "<name>": <why>.", why being whyOutOfReach's
// reason: "it is not on the stage", "it is not visible", "its point lies outside the stage",
// "clipped by "<path>"'s mask" (or "'s scroll rect": the object's or an ancestor's), ""<path>"
// lies over its point", ""<path>" takes no mouse and passes the tap on", "nothing is drawn at
// its point", "nothing in it takes mouse events"; a missing object: ArgumentError too.
// The release (clickOn's too) goes to what took the press while that still lies on top at the
// point (the press may swap the object's own look); else it is checked again: a cover raised by
// the press fails it with no release and no click, the button left down.
// To tap through an overlay on purpose, use the point actions (click(x, y)).
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/Object.h"

namespace rt {

class DisplayObject;
class InteractiveObject;
class MouseEvent;
class Stage;

class InputDriver {
public:
    static constexpr double kDoubleClickMs = 500;

    explicit InputDriver(Stage& stage);
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;
    ~InputDriver();

    // ---- at a stage point ----
    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    void click(double x, double y) { press(x, y); release(x, y); }
    void doubleClick(double x, double y) { click(x, y); click(x, y); }
    void wheel(double x, double y, std::int32_t delta);
    // press, moves in `steps` equal steps, release (drag gestures).
    void drag(double fromX, double fromY, double toX, double toY, int steps = 4);

    // ---- on an object ----
    Ref<DisplayObject> find(const String& namePath) const;  // ArgumentError when missing
    void moveOn(const String& namePath);
    void pressOn(const String& namePath);
    void releaseOn(const String& namePath);
    void clickOn(const String& namePath);
    void clickOn(DisplayObject& d);
    void doubleClickOn(const String& namePath);
    void wheelOn(const String& namePath, std::int32_t delta);

    // ---- keyboard ----
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, bool ctrl = false,
                 bool alt = false, bool shift = false);
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, bool ctrl = false,
               bool alt = false, bool shift = false);
    // keyDown then keyUp.
    void key(std::uint32_t keyCode, std::uint32_t charCode = 0);
    // Types each code unit: KEY_DOWN, the text to the focused object, KEY_UP.
    void type(const String& text);
    void setModifiers(bool ctrl, bool alt, bool shift) { ctrl_ = ctrl; alt_ = alt; shift_ = shift; }

    // ---- state ----
    // The object mouse events at (x, y) go to (the stage when nothing else).
    InteractiveObject* hitTarget(double x, double y) const;
    // The topmost display object of any kind whose shape is under (x, y), leaving out
    // `exclude` and its subtree (drop targets); null when none.
    DisplayObject* topObjectAt(double x, double y, const DisplayObject* exclude = nullptr) const;
    InteractiveObject* overTarget() const;
    // Why a player's tap at d's point (the point the by-name actions take) would not reach d;
    // empty when it would. The reasons are those the by-name actions fail with (see above).
    String whyOutOfReach(DisplayObject& d) const;
    bool buttonDown() const { return buttonDown_; }

private:
    struct Point2 { double x, y; };
    Point2 centreOf(DisplayObject& d) const;
    // Why a tap at (x, y) would not reach d (empty when it would); `target` gets what the tap
    // goes to when it does.
    String whyNotAt(DisplayObject& d, double x, double y, InteractiveObject** target) const;
    InteractiveObject* targetWithin(DisplayObject& d, double x, double y) const;
    // At a release: what took the press when it still lies on top there, else targetWithin.
    InteractiveObject* releaseTargetWithin(DisplayObject& d, double x, double y) const;
    void pointerTo(double x, double y, InteractiveObject* forced);
    void dispatchMouse(InteractiveObject& target, const String& type, InteractiveObject* related,
                       std::int32_t delta = 0);
    void doPress(double x, double y, InteractiveObject* forced);
    void doRelease(double x, double y, InteractiveObject* forced);
    void doWheel(double x, double y, std::int32_t delta, InteractiveObject* forced);
    void sendKey(const String& type, std::uint32_t keyCode, std::uint32_t charCode, bool ctrl,
                 bool alt, bool shift);

    Stage& stage_;
    std::weak_ptr<Object> over_;
    std::weak_ptr<Object> pressed_;
    std::weak_ptr<Object> lastClick_;
    double lastClickAt_ = -1e300;
    bool buttonDown_ = false;
    bool ctrl_ = false, alt_ = false, shift_ = false;
    // Scratch for roll chains (kept to avoid per-move allocation).
    std::vector<Ref<InteractiveObject>> oldChain_, newChain_;
};

}  // namespace rt
