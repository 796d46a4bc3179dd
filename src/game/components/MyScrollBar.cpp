/*
 * Moves a masked content object and a thumb together, each position being computed from the other.
 * The constructor finds the skin's parts, setHeight lays them out and stores the visible height,
 * and source or setSource then adopts the content, masks it and ends in setDisplayObject, which
 * fixes the content's range (_cmcNowY at the top, _cmcMaxY at the end) and the thumb's size.
 * setHeight has to come first, since the mask and the range are built from the height it stores.
 * After that, dragging goes through ScrollIt, arrows and wheel go through ScrollUp and ScrollDown,
 * and moveTo sets the content's y and reports it.
 */
#include "game/components/MyScrollBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/SystemManager.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"

namespace game::components {

RT_DEFINE_CLASS(MyScrollBar, "game.components.MyScrollBar") {
    c.var(u"scrollBar", &MyScrollBar::scrollBar)
        .setter(u"lineHeight", static_cast<void (MyScrollBar::*)(std::int32_t)>(&MyScrollBar::lineHeight))
        .setter(u"source", static_cast<void (MyScrollBar::*)(const rt::Ref<rt::DisplayObject>&)>(&MyScrollBar::source))
        .constructible();
}

namespace {

// Holds a plain pointer, so being remembered does not keep a bar alive; the destructor has to
// clear it.
struct LastScrollBar {
    MyScrollBar* last = nullptr;
};

LastScrollBar& lastOne() {
    return *rt::Singletons::instance<LastScrollBar>([] { return rt::make<LastScrollBar>(); });
}

// Halves upwards.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Throws rather than returning null, so once the constructor is through, the four parts can be
// used without null checks wherever scrollBar is set.
rt::Ref<rt::MovieClip> part(const rt::Ref<rt::MovieClip>& skin, const rt::String& view, const char16_t* name) {
    auto child = rt::as<rt::MovieClip>(skin->getChildByName(name));
    if (!child)
        throw rt::Error(rt::String(u"The scroll bar skin \"") + view + u"\" has no movie clip " + name);
    return child;
}

}  // namespace

// The track length stays NaN until setDisplayObject measures it. Comparisons with NaN are false,
// so the tests written as !(x > 0) treat an unmeasured bar as one with no room to travel.
MyScrollBar::MyScrollBar() : _scrollBarMaxHeight(std::numeric_limits<double>::quiet_NaN()) {
    _layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"scrollBar");
    const rt::String view = _layout.key(u"view");
    if (!view.isEmpty()) scrollBar = rt::as<rt::MovieClip>(utils::Initialization::getInstance(view));
    if (!scrollBar)
        throw rt::Error(rt::String(u"The game UI document's scrollBar names no scroll bar skin (view \"") + view + u"\")");
    scrollBar->setName(u"scrollBar");
    addChild(scrollBar);
    _bgShape = rt::make<rt::Shape>();
    _bgShape->setName(u"bgShape");
    addChild(_bgShape);
    _scrollBG = rt::make<rt::Sprite>();
    _scrollBG->setName(u"scrollBG");
    addChild(_scrollBG);
    _bar = part(scrollBar, view, u"Bar");
    _bg = part(scrollBar, view, u"BG");
    _up = part(scrollBar, view, u"Up");
    _down = part(scrollBar, view, u"Down");
    _bar->setHeight(100);
    _bar->setButtonMode(true);
    _up->setButtonMode(true);
    _down->setButtonMode(true);
    scrollBar->setVisible(false);
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &MyScrollBar::onAddToStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &MyScrollBar::onRemovedFromStage);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &MyScrollBar::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &MyScrollBar::mouseOutHandler);
    // Registered last: a constructor that throws runs no destructor, so registering earlier could
    // leave a pointer to a bar that was never finished.
    lastOne().last = this;
}

MyScrollBar::MyScrollBar(StandIn) : _scrollBarMaxHeight(std::numeric_limits<double>::quiet_NaN()) {
    setVisible(false);
}

rt::Ref<MyScrollBar> MyScrollBar::create() {
    try {
        return rt::make<MyScrollBar>();
    } catch (const rt::Error& e) {
        utils::Log::print(u"MyScrollBar", u"no scroll bar:", e);
        return rt::make<MyScrollBar>(StandIn{});
    }
}

// The shared hover flag is reset only if this bar set it, and the remembered pointer only if it is
// this bar, so a newer bar stays registered when an older one goes. When the newest goes,
// instance() gives null, not the bar before it.
MyScrollBar::~MyScrollBar() {
    if (_hovered) utils::SystemManager::IS_IN_SCROLLBAR() = false;
    if (_dragging) _bar->stopDrag();
    if (auto& l = lastOne(); l.last == this) l.last = nullptr;
}

rt::Ref<MyScrollBar> MyScrollBar::instance() {
    MyScrollBar* last = lastOne().last;
    return last ? last->self<MyScrollBar>() : nullptr;
}

std::int32_t MyScrollBar::configInt(const char16_t* attribute) const {
    return _layout.integer(attribute);
}

// ---- stage ----

void MyScrollBar::onAddToStage(rt::Event& e) {
    if (e.target() != this) return;
    if (auto st = stage()) _stageListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &MyScrollBar::StopDragHandler);
}

void MyScrollBar::onRemovedFromStage(rt::Event& e) {
    if (e.target() == this) leaveStage();
}

// Ends whatever the pointer had begun, since the release or the mouse-out that would normally do
// so may no longer reach a bar that is off the stage.
void MyScrollBar::leaveStage() {
    _stageListeners.clear();
    if (_dragging) StopDrag();
    if (_hovered) {
        _hovered = false;
        utils::SystemManager::IS_IN_SCROLLBAR() = false;
    }
}

void MyScrollBar::mouseOverHandler(rt::MouseEvent&) {
    _hovered = true;
    utils::SystemManager::IS_IN_SCROLLBAR() = true;
}

void MyScrollBar::mouseOutHandler(rt::MouseEvent&) {
    _hovered = false;
    utils::SystemManager::IS_IN_SCROLLBAR() = false;
}

// ---- layout and hand-over ----

void MyScrollBar::setHeight(std::int32_t maxHeight, std::uint32_t lineHeight) {
    if (isStandIn()) return;
    _bg->setHeight(maxHeight - configInt(u"bgHeight"));
    _bar->setY(_up->y() + _up->height() - configInt(u"barInstance"));
    _bg->setY(_up->y() + _up->height() - configInt(u"bgInstance"));
    _down->setY(_bg->y() + _bg->height() - configInt(u"bgInstance"));
    _bar->setHeight(std::floor(_bg->height() * 2 / 3));
    _displayHeight = maxHeight;
    _lineHeight = static_cast<std::int32_t>(lineHeight);
}

void MyScrollBar::source(const rt::Ref<rt::DisplayObject>& value) { source(value, -1); }

void MyScrollBar::source(const rt::Ref<rt::DisplayObject>& value, std::int32_t totalHeight) {
    if (isStandIn()) return;
    if (!value) return;
    if (value->parentPtr() == this) {
        value->setX(_initX);
        value->setY(_initY);
    } else {
        addChild(value);
        // Subtracting the bar's position keeps the content in place on the screen when both had
        // the same parent: a list at x 50 with the bar at x 300 goes to x -250. The result is
        // remembered in whole pixels for a later hand-over of the same content.
        value->setX(value->x() - x());
        value->setY(value->y() - y());
        _initX = rt::toInt32(value->x());
        _initY = rt::toInt32(value->y());
    }
    // Measured without the mask, which would clip the content's bounds to the visible height
    // (content handed over again still wears the mask of the last time).
    value->setMask(nullptr);
    // A negative height, as the one-argument overload passes, means that the content is to be
    // measured; 0 counts as a given height.
    const std::int32_t total = totalHeight >= 0 ? totalHeight : rt::toInt32(value->height());
    // Must be set before createMask, which takes its content from this field.
    _displaySprite = value;
    createMask();
    setDisplayObject(value, total, _displayHeight, _lineHeight);
}

void MyScrollBar::setSource(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t lineHeight, std::int32_t lWidth,
                            bool leftAlgin) {
    if (isStandIn()) return;
    if (!sprite) return;
    if (_displaySprite && _displaySprite->parentPtr() == this) removeChild(_displaySprite);
    addChild(sprite);
    _displaySprite = sprite;
    _lineHeight = lineHeight;
    // On the left, lWidth fixes where the content starts: a list 140 wide with lWidth 150 runs
    // from -150 to -10, leaving a 10-px gap before x 0.
    if (leftAlgin)
        sprite->setX(lWidth != 0 ? -lWidth : -sprite->width());
    else
        sprite->setX(scrollBar->x() + scrollBar->width());
    sprite->setY(0);
    sprite->setMask(nullptr);
    const std::int32_t total = rt::toInt32(sprite->height());  // without the mask, as in source
    createMask();
    setDisplayObject(sprite, total, _displayHeight, _lineHeight);
    // The content was added above the skin; raising the skin keeps its arrows and thumb on top
    // where the two overlap.
    setChildIndex(scrollBar, numChildren() - 1);
}

void MyScrollBar::setSourcePosition(std::int32_t pX, std::int32_t pY) {
    if (!_displaySprite) return;
    _displaySprite->setX(pX);
    _displaySprite->setY(pY);
}

void MyScrollBar::createMask() {
    if (isStandIn()) return;
    const rt::Ref<rt::DisplayObject>& content = _displaySprite;  // the content being handed over
    if (!content) return;
    // The distance from the content's x to the skin's x, on whichever side the content lies:
    // content at -150 and a skin at 0 give 150.
    const std::int32_t w = rt::toInt32(std::fabs(content->x() - scrollBar->x()));
    for (rt::DisplayObject* shape : {static_cast<rt::DisplayObject*>(_bgShape.get()), static_cast<rt::DisplayObject*>(_scrollBG.get())}) {
        rt::Graphics& g = shape == _bgShape.get() ? *_bgShape->graphics() : *_scrollBG->graphics();
        g.beginFill(0xFFCC00, 1);
        g.drawRect(0, 0, w, _displayHeight);
        g.endFill();
        shape->setX(content->x());
        shape->setY(content->y());
        shape->setAlpha(0);
        // Sizes are set after drawing, so the shape ends up w by _displayHeight even if its
        // graphics still hold a rectangle from an earlier call.
        shape->setWidth(w);
        shape->setHeight(_displayHeight);
    }
    content->setMask(_bgShape);
    // At the bottom, the wheel background catches the wheel in the gaps of the content without
    // covering anything in it that takes the mouse.
    setChildIndex(_scrollBG, 0);
    _listeners.on(*_scrollBG, rt::MouseEvent::MOUSE_WHEEL, this, &MyScrollBar::scrollBGWheelHandler);
}

void MyScrollBar::setDisplayShape(const rt::Ref<rt::Shape>& shape, const rt::Value&, std::int32_t shapeWidth,
                                  std::int32_t shapeHeight, std::int32_t shapeX, std::int32_t shapeY) {
    if (!shape) return;
    auto g = shape->graphics();
    g->beginFill(0xFFCC00, 1);
    g->drawRect(0, 0, shapeWidth, shapeHeight);
    g->endFill();
    shape->setX(shapeX);
    shape->setY(shapeY);
    shape->setAlpha(0);
    shape->setWidth(shapeWidth);
    shape->setHeight(shapeHeight);
}

// The content's current y becomes its top position, so it must already be placed when this is
// called; calling it on scrolled content would make the scrolled place the new top.
void MyScrollBar::setDisplayObject(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t totalHeight,
                                   std::int32_t displayHeight, std::int32_t lineHeight) {
    if (isStandIn()) return;
    if (!sprite) return;
    _listeners.off(*this, rt::MouseEvent::MOUSE_WHEEL, this, &MyScrollBar::mouseWheelHandler);
    _displaySprite = sprite;
    _lineHeight = lineHeight;
    _dataTotalHeight = totalHeight;
    _displayHeight = displayHeight;
    if (totalHeight > displayHeight) {
        scrollBar->setVisible(true);
        // While the skin shows, the window reaches up to it; when everything fits, it takes the
        // content's own width instead, so content wider than that distance is not cut off.
        _bgShape->setWidth(std::fabs(sprite->x() - scrollBar->x()));
    } else {
        scrollBar->setVisible(false);
        _bgShape->setWidth(sprite->width());
    }
    _cmcNowY = rt::toInt32(sprite->y());
    const double lh = line();
    // The division is done in doubles, so the end is not snapped to whole lines: 200 visible of
    // 507 from y 0 ends at -307 with a line height of 20.
    _cmcMaxY = rt::toInt32(_cmcNowY + roundHalfUp(static_cast<double>(displayHeight - totalHeight) / lh * lh));
    // Measured between the arrows and not from the track, whose height is changed just below, so
    // repeated hand-overs give the same lengths. An up arrow 16 high at y 0 and a down arrow at
    // 184 give 168 apart, hence a thumb room of 175 and a track height of 171.
    const double apart = std::fabs(_up->y() - _down->y()) - _up->height();
    _scrollBarMaxHeight = apart + 7;
    _bg->setHeight(apart + 3);
    const double whole = std::max(totalHeight, displayHeight);
    // With a room of 175, 200 visible of 500 gives a thumb of 70 and leaves 105 to travel. Content
    // that fits makes whole equal to displayHeight, so the share is the full room.
    const double share = whole > 0 ? _scrollBarMaxHeight * displayHeight / whole : _scrollBarMaxHeight;
    // However long the content, the thumb stays tall enough to see and hold (never taller than
    // its track); the travel left to it still covers the whole content.
    const double least = std::min(std::max(LEAST_THUMB_HEIGHT, _bar->width()), _scrollBarMaxHeight);
    _bar->setHeight(std::max({0.0, share, least}));
    _bar->setY(_bg->y() - 2);
    // The thumb's resting place, 2 above the track's y, is the zero point for both conversions
    // between thumb and content.
    _barDefaultY = rt::toInt32(_bar->y());
    _listeners.on(*_up, rt::MouseEvent::CLICK, this, &MyScrollBar::ScrollUpHandler);
    _listeners.on(*_down, rt::MouseEvent::CLICK, this, &MyScrollBar::ScrollDownHandler);
    _listeners.on(*_bar, rt::MouseEvent::MOUSE_DOWN, this, &MyScrollBar::StartDrag);
    _listeners.on(*_bar, rt::MouseEvent::MOUSE_UP, this, &MyScrollBar::StopDragHandler);
    if (auto st = stage()) _stageListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &MyScrollBar::StopDragHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_WHEEL, this, &MyScrollBar::mouseWheelHandler);
}

// ---- scrolling ----

std::int32_t MyScrollBar::scrolled() const {
    if (isStandIn() || !_displaySprite) return 0;
    return std::max(0, _cmcNowY - rt::toInt32(_displaySprite->y()));
}

// Callers check for content and place the thumb first, so a SCROLL listener finds both in
// position. The event is sent even if y has not changed.
void MyScrollBar::moveTo(double y) {
    _displaySprite->setY(y);
    rt::Event e(rt::Event::SCROLL);
    dispatchEvent(e);
}

double MyScrollBar::travel() const { return _scrollBarMaxHeight - _bar->height(); }

// The thumb's share of one line, cut to whole pixels: a travel of 105, a line of 20 and a span of
// 300 give 7.
std::int32_t MyScrollBar::step() const {
    const double span = _dataTotalHeight - _displayHeight;
    if (span <= 0 || !(travel() > 0)) return 0;
    return rt::toInt32(travel() * line() / span);
}

void MyScrollBar::setSpriteInitY(std::int32_t currentY) {
    if (isStandIn()) return;
    if (!scrollBar->visible() || !_displaySprite) return;
    double y = currentY;
    if (y < _cmcMaxY) y = _cmcMaxY;
    if (y > _cmcNowY) y = _cmcNowY;
    const double span = _dataTotalHeight - _displayHeight;
    // The reverse of ScrollIt: with the thumb resting at 14, a travel of 105, a span of 300 and
    // the content's top at 0, y -100 puts the thumb at 14 + 100 * 105 / 300 = 49.
    _bar->setY(span > 0 && travel() > 0 ? _barDefaultY - (y - _cmcNowY) * travel() / span : _barDefaultY);
    moveTo(y);
}

void MyScrollBar::setMaxY() { setSpriteInitY(_cmcMaxY); }

void MyScrollBar::clear() {
    // Hiding the skin also stops the wheel and setSpriteInitY, which test its visibility. The
    // content keeps its place and its mask, and the next hand-over decides again whether the skin
    // shows.
    if (!isStandIn()) scrollBar->setVisible(false);
}

// Derives the content's y from where the thumb stands; used while dragging and whenever a line
// step meets an end.
void MyScrollBar::ScrollIt(rt::MouseEvent*) {
    if (!_displaySprite) return;
    const double room = _scrollBarMaxHeight, h = _bar->height();
    if (!(room - h > 0)) {  // no room to travel: the top
        _bar->setY(_bg->y() - 2);
        moveTo(_cmcNowY);
        return;
    }
    if (_bar->y() - _bg->y() + h >= room) _bar->setY(room - h + _bg->y());
    // With the thumb resting at 14, a room of 175 and a height of 70, a thumb at 49 and a span of
    // 300 give -35 * 300 / 105 = -100. At its lowest, 107 below rest, the result would be about
    // -306, which the clamp below brings back to the end at -300.
    double y = _cmcNowY + static_cast<double>(_dataTotalHeight - _displayHeight) * (_barDefaultY - _bar->y()) / (room - h);
    if (y >= _cmcNowY) {
        _bar->setY(_bg->y() - 2);
        y = _cmcNowY;
    }
    if (y <= _cmcMaxY) y = _cmcMaxY;
    moveTo(y);
}

// Between the ends the content moves by exactly one line and the thumb by step(), without
// converting one into the other. When the thumb is at the bottom, or the next step would take it
// there, ScrollIt sets the content from the thumb instead, so the last step may differ from a
// line.
void MyScrollBar::ScrollDown(rt::MouseEvent*) {
    if (_displayHeight >= _dataTotalHeight || !_displaySprite) return;
    const double room = _scrollBarMaxHeight, h = _bar->height();
    const double p = _bar->y() - _bg->y();
    if (!(room - h > 0) || p + h >= room) {
        ScrollIt();
        return;
    }
    const std::int32_t s = step();
    if (p + h + s >= room) {
        _bar->setY(roundHalfUp(room - h + _bg->y()));
        ScrollIt();
        return;
    }
    _bar->setY(_bar->y() + s);
    double y = _displaySprite->y() - line();
    // Because step() drops fractions, the content can reach its end before the thumb does; it is
    // held there.
    if (y <= _cmcMaxY) y = _cmcMaxY;
    moveTo(y);
}

void MyScrollBar::ScrollUp(rt::MouseEvent*) {
    if (_displayHeight >= _dataTotalHeight || !_displaySprite) return;
    const double room = _scrollBarMaxHeight, h = _bar->height();
    if (!(room - h > 0)) {
        ScrollIt();
        return;
    }
    // True at the resting place as well, which lies 2 above the track, so a further step up just
    // puts the content at its top.
    if (_bar->y() <= _bg->y()) {
        moveTo(_cmcNowY);
        return;
    }
    const std::int32_t s = step();
    if (_bar->y() - s < _bg->y()) {
        _bar->setY(_bg->y() - 2);
        ScrollIt();
        return;
    }
    _bar->setY(_bar->y() - s);
    double y = _displaySprite->y() + line();
    // The content has arrived at its top, so the thumb is sent to rest even if its rounded steps
    // have left it lower.
    if (y >= _cmcNowY) {
        _bar->setY(_bg->y() - 2);
        y = _cmcNowY;
    }
    moveTo(y);
}

// Only the sign of delta counts: each wheel event moves one line, however large the delta.
void MyScrollBar::MouseWheel(rt::MouseEvent& e) {
    if (e.delta > 0)
        ScrollUp(&e);
    else
        ScrollDown(&e);
}

void MyScrollBar::mouseWheelHandler(rt::MouseEvent& e) {
    // A wheel on the background was handled there; its bubbling reaches the bar as well.
    if (e.target() == _scrollBG.get()) return;
    if (scrollBar->visible()) MouseWheel(e);
}

void MyScrollBar::scrollBGWheelHandler(rt::MouseEvent& e) {
    if (scrollBar->visible()) MouseWheel(e);
}

void MyScrollBar::StartDrag(rt::MouseEvent&) {
    const double room = _scrollBarMaxHeight, h = _bar->height();
    // The drag area starts 2 above the track, so 2 is added to end it at the lowest place ScrollIt
    // allows: a track at y 16, a room of 175 and a thumb of 70 give 14 to 121.
    const double height = room - h + 2;
    // Only vertically: the thumb keeps the x the skin gives it.
    _bar->startDrag(false, rt::make<rt::Rectangle>(_bar->x(), _bg->y() - 2, 0, height > 0 ? height : 0));
    _dragging = true;
    _listeners.on(*_bar, rt::MouseEvent::MOUSE_MOVE, this, &MyScrollBar::ScrollItHandler);
    // The stage is listened to as well, so the content keeps following when the pointer slips off
    // the thumb during a drag.
    if (auto st = stage()) _stageListeners.on(*st, rt::MouseEvent::MOUSE_MOVE, this, &MyScrollBar::ScrollItHandler);
}

// Also runs for releases on the stage that end no drag, so it must not rely on StartDrag having
// been called.
void MyScrollBar::StopDrag(rt::MouseEvent*) {
    _bar->stopDrag();
    _dragging = false;
    _listeners.off(*_bar, rt::MouseEvent::MOUSE_MOVE, this, &MyScrollBar::ScrollItHandler);
    if (auto st = stage()) _stageListeners.off(*st, rt::MouseEvent::MOUSE_MOVE, this, &MyScrollBar::ScrollItHandler);
}

}  // namespace game::components
