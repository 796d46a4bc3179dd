#include "rt/InputDriver.h"

#include <algorithm>

#include "rt/EventLoop.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"

namespace rt {

namespace {

// The outcome of picking in one subtree: nothing there, something there that leaves the target
// to the enclosing container, or a target.
struct Pick {
    enum Kind { Miss, Propagate, Hit } kind = Miss;
    InteractiveObject* target = nullptr;
};

Pick pickIn(DisplayObject& d, double px, double py, double gx, double gy);

// (x, y) in d's content space; (gx, gy) on the stage.
Pick pickContent(DisplayObject& d, double x, double y, double gx, double gy) {
    if (const Rectangle* sr = d.scrollRectPtr())
        if (!sr->contains(x, y)) return {};
    if (DisplayObject* m = d.maskPtr())
        if (!m->hitTestPoint(gx, gy, true)) return {};
    InteractiveObject* io = d.asInteractive();
    if (!io) return d.shapeHit(x, y) ? Pick{Pick::Propagate} : Pick{};
    auto self = [io]() { return io->mouseEnabled() ? Pick{Pick::Hit, io} : Pick{Pick::Propagate}; };
    if (SimpleButton* b = io->asSimpleButton()) return b->contentHit(x, y) ? self() : Pick{};

    DisplayObjectContainer* c = io->asContainer();
    if (!c) return io->shapeHit(x, y) ? self() : Pick{};

    Sprite* sp = c->asSprite();
    Sprite* area = sp ? sp->hitAreaPtr() : nullptr;
    if (area && !area->hitTestPoint(gx, gy, true)) return {};

    bool found = area != nullptr;
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& child = **it;
        if (area && &child == area) continue;
        Pick r = pickIn(child, x, y, gx, gy);
        if (r.kind == Pick::Hit) return c->mouseChildren() ? r : self();
        if (r.kind == Pick::Propagate) found = true;
    }
    if (!found && c->contentHit(x, y)) found = true;
    return found ? self() : Pick{};
}

// (px, py) in the parent's content space.
Pick pickIn(DisplayObject& d, double px, double py, double gx, double gy) {
    if (!d.visible() || d.maskedObject()) return {};
    if (!d.parentToContent(px, py)) return {};
    return pickContent(d, px, py, gx, gy);
}

DisplayObject* topIn(DisplayObject& d, double px, double py, const DisplayObject* exclude) {
    if (&d == exclude || !d.visible() || d.maskedObject()) return nullptr;
    if (!d.parentToContent(px, py)) return nullptr;
    if (const Rectangle* sr = d.scrollRectPtr())
        if (!sr->contains(px, py)) return nullptr;
    if (DisplayObjectContainer* c = d.asContainer()) {
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (DisplayObject* r = topIn(**it, px, py, exclude)) return r;
    }
    return d.contentHit(px, py) ? &d : nullptr;
}

bool isRoll(const String& type) {
    return type == MouseEvent::ROLL_OVER || type == MouseEvent::ROLL_OUT;
}

InteractiveObject* lockIn(const std::weak_ptr<Object>& w) {
    auto p = w.lock();
    return p ? dynamic_cast<InteractiveObject*>(p.get()) : nullptr;
}

// Whether `inner` is `outer` or lies inside it.
bool contains(const DisplayObject& outer, const DisplayObject& inner) {
    for (const DisplayObject* p = &inner; p; p = p->parentPtr())
        if (p == &outer) return true;
    return false;
}

// The object's child names from the stage, "a.b.c" (an unnamed object shows as "?").
String namePathOf(const DisplayObject& d) {
    std::vector<String> names;
    for (const DisplayObject* p = &d; p && p->parentPtr(); p = p->parentPtr())
        names.push_back(p->name().isEmpty() ? String(u"?") : p->name());
    String out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.isEmpty()) out += u".";
        out += *it;
    }
    return out.isEmpty() ? String(u"stage") : out;
}

// Whether the object listens itself for a tap's events.
bool listensForTaps(const DisplayObject& a) {
    return a.hasEventListener(MouseEvent::CLICK) || a.hasEventListener(MouseEvent::MOUSE_DOWN) ||
           a.hasEventListener(MouseEvent::MOUSE_UP) || a.hasEventListener(MouseEvent::DOUBLE_CLICK);
}

// A control, that the objects inside it are part of: a sprite in button mode (the toolkit's
// buttons, tabs, check boxes, cells), a container that takes its children's taps
// (mouseChildren false), or an object that itself listens for presses or clicks.
bool isControl(DisplayObject& a) {
    if (Sprite* sp = a.asSprite(); sp && sp->buttonMode()) return true;
    if (DisplayObjectContainer* c = a.asContainer(); c && !c->mouseChildren()) return true;
    return listensForTaps(a);
}

// Whether the object does something of its own with a tap: a control but for a mere MOUSE_UP
// listener (a tip's client listens for the finger's lift to hide its tip) and for a text
// field's click on links whose LINK event nothing listens for (a title styled as a link).
bool takesTapsItself(DisplayObject& a) {
    if (Sprite* sp = a.asSprite(); sp && sp->buttonMode()) return true;
    if (DisplayObjectContainer* c = a.asContainer(); c && !c->mouseChildren()) return true;
    if (a.hasEventListener(MouseEvent::MOUSE_DOWN) || a.hasEventListener(MouseEvent::DOUBLE_CLICK)) return true;
    if (!a.hasEventListener(MouseEvent::CLICK)) return false;
    const auto* f = dynamic_cast<const TextField*>(&a);
    return !f || !f->hasLinks() || f->willTrigger(TextEvent::LINK);
}

// Whether the object acts on a press of its own: a MOUSE_DOWN listener but for the one through
// which a button only shows its pressed look (Sprite::pressLookListener).
bool actsOnPress(DisplayObject& a) {
    if (Sprite* sp = a.asSprite(); sp && !sp->pressLookListener().isNull())
        return sp->hasEventListenerBesides(MouseEvent::MOUSE_DOWN, sp->pressLookListener());
    return a.hasEventListener(MouseEvent::MOUSE_DOWN);
}

// Whether a tap on `top`, which lies over d's point, is a tap on the row both are parts of: the
// first object above top that takes taps itself is an ancestor of both that listens for the tap
// (a list renderer, a plate listening for the click), top itself taking none, and neither d nor
// anything between d and that row acts on a click or a press of its own: the events of a tap on
// top go to top and its ancestors, never to d. A press counts where anything but a button's own
// pressed look hears it: a drag strip acts on MOUSE_DOWN, and so does a button that sails or
// cancels on the press, while a row's background button may listen for its press only to show
// its pressed look.
bool tapOnTheSameRow(DisplayObject& top, DisplayObject& d) {
    if (takesTapsItself(top)) return false;
    DisplayObject* row = top.parentPtr();
    while (row && row->parentPtr() && !takesTapsItself(*row)) row = row->parentPtr();
    if (!row || !row->parentPtr() || !listensForTaps(*row) || !contains(*row, d)) return false;
    for (DisplayObject* a = &d; a != row; a = a->parentPtr()) {
        if (a->hasEventListener(MouseEvent::CLICK) || a->hasEventListener(MouseEvent::DOUBLE_CLICK)) return false;
        if (actsOnPress(*a)) return false;
    }
    return true;
}

}  // namespace

InputDriver::InputDriver(Stage& stage) : stage_(stage) {}
InputDriver::~InputDriver() = default;

InteractiveObject* InputDriver::hitTarget(double x, double y) const {
    Pick r = pickContent(stage_, x, y, x, y);
    return r.kind == Pick::Hit ? r.target : &stage_;
}

DisplayObject* InputDriver::topObjectAt(double x, double y, const DisplayObject* exclude) const {
    const auto& kids = stage_.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* r = topIn(**it, x, y, exclude)) return r;
    return nullptr;
}

InteractiveObject* InputDriver::overTarget() const { return lockIn(over_); }

void InputDriver::dispatchMouse(InteractiveObject& target, const String& type, InteractiveObject* related,
                                std::int32_t delta) {
    Ref<InteractiveObject> keep = target.self<InteractiveObject>();
    Point local = target.globalToLocal(Point(stage_.pointerX_, stage_.pointerY_));
    Ref<InteractiveObject> rel = related ? related->self<InteractiveObject>() : Ref<InteractiveObject>();
    MouseEvent e(type, !isRoll(type), false, local.x, local.y, rel, ctrl_, alt_, shift_, buttonDown_, delta);
    e.stageX = stage_.pointerX_;
    e.stageY = stage_.pointerY_;
    target.dispatchEvent(e);
}

void InputDriver::pointerTo(double x, double y, InteractiveObject* forced) {
    stage_.pointerX_ = x;
    stage_.pointerY_ = y;
    stage_.followPointer();
    InteractiveObject* now = forced ? forced : hitTarget(x, y);
    Ref<InteractiveObject> nowRef = now->self<InteractiveObject>();
    InteractiveObject* before = lockIn(over_);
    Ref<InteractiveObject> beforeRef = before ? before->self<InteractiveObject>() : Ref<InteractiveObject>();
    if (before != now) {
        // The chains of interactive objects from each target up to (not including) the stage.
        auto chain = [this](InteractiveObject* t, std::vector<Ref<InteractiveObject>>& out) {
            out.clear();
            for (DisplayObject* p = t; p && p != &stage_; p = p->parentPtr())
                if (InteractiveObject* io = p->asInteractive()) out.push_back(io->self<InteractiveObject>());
        };
        chain(before, oldChain_);
        chain(now, newChain_);
        auto has = [](const std::vector<Ref<InteractiveObject>>& v, const Ref<InteractiveObject>& o) {
            return std::find(v.begin(), v.end(), o) != v.end();
        };
        over_ = now == &stage_ ? std::weak_ptr<Object>() : now->weak_from_this();
        InteractiveObject* relNew = now == &stage_ ? nullptr : now;
        InteractiveObject* relOld = before;
        auto oldChain = oldChain_;
        auto newChain = newChain_;
        // The scratch keeps its capacity, not the objects: a view left behind goes when dropped.
        oldChain_.clear();
        newChain_.clear();
        if (before) {
            if (auto* b = dynamic_cast<SimpleButton*>(before)) b->pointerOver(false, false);
            dispatchMouse(*before, MouseEvent::MOUSE_OUT, relNew);
            for (const Ref<InteractiveObject>& o : oldChain)
                if (!has(newChain, o)) dispatchMouse(*o, MouseEvent::ROLL_OUT, relNew);
        }
        if (now != &stage_) {
            if (auto* b = dynamic_cast<SimpleButton*>(now))
                b->pointerOver(true, buttonDown_ && lockIn(pressed_) == now);
            dispatchMouse(*now, MouseEvent::MOUSE_OVER, relOld);
            for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
                if (!has(oldChain, *it)) dispatchMouse(**it, MouseEvent::ROLL_OVER, relOld);
        }
    }
    dispatchMouse(*now, MouseEvent::MOUSE_MOVE, nullptr);
}

void InputDriver::move(double x, double y) { pointerTo(x, y, nullptr); }

void InputDriver::doPress(double x, double y, InteractiveObject* forced) {
    pointerTo(x, y, forced);
    InteractiveObject* t = forced ? forced : hitTarget(x, y);
    Ref<InteractiveObject> keep = t->self<InteractiveObject>();
    buttonDown_ = true;
    pressed_ = t->weak_from_this();
    if (auto* b = dynamic_cast<SimpleButton*>(t)) b->pointerOver(true, true);
    for (DisplayObject* p = t; p; p = p->parentPtr()) {
        InteractiveObject* io = p->asInteractive();
        if (io && io->acceptsMouseFocus()) {
            stage_.setFocus(io->self<InteractiveObject>());
            break;
        }
    }
    dispatchMouse(*t, MouseEvent::MOUSE_DOWN, nullptr);
}

void InputDriver::doRelease(double x, double y, InteractiveObject* forced) {
    pointerTo(x, y, forced);
    InteractiveObject* t = forced ? forced : hitTarget(x, y);
    Ref<InteractiveObject> keep = t->self<InteractiveObject>();
    bool wasDown = buttonDown_;
    buttonDown_ = false;
    InteractiveObject* pressed = lockIn(pressed_);
    pressed_.reset();
    if (pressed && pressed != t)
        if (auto* b = dynamic_cast<SimpleButton*>(pressed)) b->pointerOver(false, false);
    if (auto* b = dynamic_cast<SimpleButton*>(t)) b->pointerOver(true, false);
    dispatchMouse(*t, MouseEvent::MOUSE_UP, nullptr);
    if (!wasDown || pressed != t) return;
    double now = EventLoop::current().now();
    if (t->doubleClickEnabled() && lockIn(lastClick_) == t && now - lastClickAt_ <= kDoubleClickMs) {
        lastClick_.reset();
        dispatchMouse(*t, MouseEvent::DOUBLE_CLICK, nullptr);
    } else {
        lastClick_ = t->weak_from_this();
        lastClickAt_ = now;
        dispatchMouse(*t, MouseEvent::CLICK, nullptr);
    }
}

void InputDriver::doWheel(double x, double y, std::int32_t delta, InteractiveObject* forced) {
    pointerTo(x, y, forced);
    InteractiveObject* t = forced ? forced : hitTarget(x, y);
    dispatchMouse(*t, MouseEvent::MOUSE_WHEEL, nullptr, delta);
}

void InputDriver::press(double x, double y) { doPress(x, y, nullptr); }
void InputDriver::release(double x, double y) { doRelease(x, y, nullptr); }
void InputDriver::wheel(double x, double y, std::int32_t delta) { doWheel(x, y, delta, nullptr); }

void InputDriver::drag(double fromX, double fromY, double toX, double toY, int steps) {
    press(fromX, fromY);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        double f = static_cast<double>(i) / steps;
        move(fromX + (toX - fromX) * f, fromY + (toY - fromY) * f);
    }
    release(toX, toY);
}

// ---- by name path ------------------------------------------------------------------------

Ref<DisplayObject> InputDriver::find(const String& namePath) const {
    std::vector<String> parts = namePath.split(u".");
    DisplayObject* cur = &stage_;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        DisplayObjectContainer* c = cur->asContainer();
        DisplayObject* next = c ? c->childByName(parts[i]) : nullptr;
        if (!next && i == 0) {
            Ref<DisplayObject> root = stage_.mainDocument();
            if (root && root->asContainer()) next = root->asContainer()->childByName(parts[i]);
        }
        if (!next)
            throw ArgumentError(String(u"No display object at \"") + namePath + u"\" (\"" + parts[i] +
                                u"\" is missing).");
        cur = next;
    }
    if (cur == &stage_) throw ArgumentError(String(u"No display object at \"") + namePath + u"\".");
    return cur->self<DisplayObject>();
}

InputDriver::Point2 InputDriver::centreOf(DisplayObject& d) const {
    DisplayObject* area = &d;
    if (auto* sp = dynamic_cast<Sprite*>(&d))
        if (sp->hitAreaPtr()) area = sp->hitAreaPtr();
    Rectangle b = area->getBounds(&stage_);
    return Point2{b.x + b.width / 2, b.y + b.height / 2};
}

String InputDriver::whyOutOfReach(DisplayObject& d) const {
    Point2 p = centreOf(d);
    return whyNotAt(d, p.x, p.y, nullptr);
}

String InputDriver::whyNotAt(DisplayObject& d, double x, double y, InteractiveObject** target) const {
    if (d.stagePtr() != &stage_) return u"it is not on the stage";
    for (DisplayObject* p = &d; p; p = p->parentPtr())
        if (!p->visible()) return u"it is not visible";
    if (x < 0 || y < 0 || x >= stage_.stageWidth() || y >= stage_.stageHeight())
        return u"its point lies outside the stage";
    // The object and each ancestor clip what they hold to their scroll rect and their mask.
    for (DisplayObject* a = &d; a && a != &stage_; a = a->parentPtr()) {
        if (const Rectangle* sr = a->scrollRectPtr()) {
            Point c = a->globalToLocal(Point(x, y));
            if (!sr->contains(c.x, c.y))
                return String(u"clipped by \"") + namePathOf(*a) + u"\"'s scroll rect";
        }
        if (DisplayObject* m = a->maskPtr())
            if (!m->hitTestPoint(x, y, true))
                return String(u"clipped by \"") + namePathOf(*a) + u"\"'s mask";
    }
    InteractiveObject* top = hitTarget(x, y);
    if (target) *target = top;
    if (top != &stage_ && contains(d, *top)) return {};
    if (!contains(*top, d)) {
        if (top != &stage_ && tapOnTheSameRow(*top, d)) return {};
        return String(u"\"") + namePathOf(*top) + u"\" lies over its point";
    }
    // An ancestor (or the stage) takes the tap: it reaches the object only where the object
    // draws and is a part (a label, an icon, a skin) of a control the tap goes to.
    DisplayObjectContainer* par = d.parentPtr();
    if (!par) return {};
    Point local = par->globalToLocal(Point(x, y));
    if (pickIn(d, local.x, local.y, x, y).kind == Pick::Miss) return u"nothing is drawn at its point";
    bool control = top != &stage_ && isControl(*top);
    // A container below the taker that takes no mouse for itself or its children passed the tap
    // on (the outermost one is named): a part of the taker when that is a control, else the tap
    // left it (a module shut off during a scene switch).
    const DisplayObject* passer = nullptr;
    for (DisplayObject* a = &d; a && a != top; a = a->parentPtr())
        if (DisplayObjectContainer* c = a->asContainer())
            if (!c->mouseEnabled() && !c->mouseChildren()) passer = c;
    if (passer && !control)
        return String(u"\"") + namePathOf(*passer) + u"\" takes no mouse and passes the tap on";
    for (DisplayObject* a = top; !control && a && a != &stage_; a = a->parentPtr()) control = isControl(*a);
    return control ? String() : String(u"nothing in it takes mouse events");
}

InteractiveObject* InputDriver::targetWithin(DisplayObject& d, double x, double y) const {
    InteractiveObject* t = nullptr;
    String why = whyNotAt(d, x, y, &t);
    if (!why.isEmpty())
        throw ArgumentError(String(u"Cannot send mouse events to \"") + d.name() + u"\": " + why + u".");
    return t;
}

InteractiveObject* InputDriver::releaseTargetWithin(DisplayObject& d, double x, double y) const {
    // What took the press still lies on top there (the press may have changed the object's own
    // look, a button's state skin): the release goes to it.
    InteractiveObject* pressed = buttonDown_ ? lockIn(pressed_) : nullptr;
    if (pressed && pressed != &stage_ && hitTarget(x, y) == pressed) return pressed;
    return targetWithin(d, x, y);
}

void InputDriver::moveOn(const String& namePath) {
    Ref<DisplayObject> d = find(namePath);
    Point2 p = centreOf(*d);
    pointerTo(p.x, p.y, targetWithin(*d, p.x, p.y));
}

void InputDriver::pressOn(const String& namePath) {
    Ref<DisplayObject> d = find(namePath);
    Point2 p = centreOf(*d);
    doPress(p.x, p.y, targetWithin(*d, p.x, p.y));
}

void InputDriver::releaseOn(const String& namePath) {
    Ref<DisplayObject> d = find(namePath);
    Point2 p = centreOf(*d);
    doRelease(p.x, p.y, releaseTargetWithin(*d, p.x, p.y));
}

void InputDriver::clickOn(DisplayObject& d) {
    Ref<DisplayObject> keep = d.self<DisplayObject>();
    Point2 p = centreOf(d);
    InteractiveObject* t = targetWithin(d, p.x, p.y);
    doPress(p.x, p.y, t);
    // The press may raise a cover (a veil, a menu): the finger lifts where it pressed, and the
    // release reaches the object only when a tap there still would.
    t = releaseTargetWithin(d, p.x, p.y);
    doRelease(p.x, p.y, t);
}

void InputDriver::clickOn(const String& namePath) { clickOn(*find(namePath)); }

void InputDriver::doubleClickOn(const String& namePath) {
    Ref<DisplayObject> d = find(namePath);
    clickOn(*d);
    clickOn(*d);
}

void InputDriver::wheelOn(const String& namePath, std::int32_t delta) {
    Ref<DisplayObject> d = find(namePath);
    Point2 p = centreOf(*d);
    doWheel(p.x, p.y, delta, targetWithin(*d, p.x, p.y));
}

// ---- keyboard ----------------------------------------------------------------------------

void InputDriver::sendKey(const String& type, std::uint32_t keyCode, std::uint32_t charCode, bool ctrl,
                          bool alt, bool shift) {
    Ref<InteractiveObject> target = stage_.focus();
    if (!target) target = stage_.self<InteractiveObject>();
    KeyboardEvent e(type, true, false, charCode, keyCode, 0, ctrl || ctrl_, alt || alt_, shift || shift_);
    if (target) target->dispatchEvent(e);
    else stage_.dispatchEvent(e);
}

void InputDriver::keyDown(std::uint32_t keyCode, std::uint32_t charCode, bool ctrl, bool alt, bool shift) {
    sendKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, ctrl, alt, shift);
}

void InputDriver::keyUp(std::uint32_t keyCode, std::uint32_t charCode, bool ctrl, bool alt, bool shift) {
    sendKey(KeyboardEvent::KEY_UP, keyCode, charCode, ctrl, alt, shift);
}

void InputDriver::key(std::uint32_t keyCode, std::uint32_t charCode) {
    keyDown(keyCode, charCode);
    keyUp(keyCode, charCode);
}

void InputDriver::type(const String& text) {
    for (std::size_t i = 0; i < text.length(); ++i) {
        char16_t u = text[i];
        std::uint32_t code = u;
        if (u >= u'a' && u <= u'z') code = u - u'a' + u'A';
        else if (!((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ' || u == u'\r'))
            code = 0;
        keyDown(code, u);
        if (InteractiveObject* f = stage_.focusPtr()) {
            Ref<InteractiveObject> keep = f->self<InteractiveObject>();
            f->acceptTypedText(String::fromCharCode(u));
        }
        keyUp(code, u);
    }
}

}  // namespace rt
