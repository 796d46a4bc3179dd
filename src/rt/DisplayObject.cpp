/*
 * Keeps the state of one display node and works out its matrices, bounds and hit tests from that
 * state when asked. Placement sits in plain fields; matrix() combines them, localMatrix() adds the
 * scroll shift, and concatenatedMatrix() climbs the parent chain, which the coordinate, bounds and
 * mouse methods build on. Only the sine and cosine of the rotation are cached, so a new rotation
 * has to go through setRotation(). Rare state lives in Extra, made on the first write that needs
 * it, so readers have to cope with its absence. Stage membership arrives through
 * setStageRecursive(), which tells listeners.
 */
#include "rt/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "rt/Array.h"
#include "rt/BitmapFilter.h"
#include "rt/ColorTransform.h"
#include "rt/DisplayListEvents.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"
#include "rt/Transform.h"

namespace rt {

// Width, height and visible have virtual setters, and a member pointer to a virtual method still
// reaches the subclass's override, so a write by name behaves like a direct call. Properties given
// to getter() have no setter here.
RT_DEFINE_CLASS(DisplayObject, "flash.display.DisplayObject") {
    c.accessor(u"name", &DisplayObject::name, &DisplayObject::setName)
        .accessor(u"x", &DisplayObject::x, &DisplayObject::setX)
        .accessor(u"y", &DisplayObject::y, &DisplayObject::setY)
        .accessor(u"width", &DisplayObject::width, &DisplayObject::setWidth)
        .accessor(u"height", &DisplayObject::height, &DisplayObject::setHeight)
        .accessor(u"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX)
        .accessor(u"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY)
        .accessor(u"rotation", &DisplayObject::rotation, &DisplayObject::setRotation)
        .accessor(u"rotationX", &DisplayObject::rotationX, &DisplayObject::setRotationX)
        .accessor(u"rotationY", &DisplayObject::rotationY, &DisplayObject::setRotationY)
        .accessor(u"rotationZ", &DisplayObject::rotationZ, &DisplayObject::setRotationZ)
        .accessor(u"z", &DisplayObject::z, &DisplayObject::setZ)
        .accessor(u"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha)
        .accessor(u"visible", &DisplayObject::visible, &DisplayObject::setVisible)
        .accessor(u"cacheAsBitmap", &DisplayObject::cacheAsBitmap, &DisplayObject::setCacheAsBitmap)
        .accessor(u"blendMode", &DisplayObject::blendMode, &DisplayObject::setBlendMode)
        .accessor(u"mask", &DisplayObject::mask, &DisplayObject::setMask)
        .accessor(u"scrollRect", &DisplayObject::scrollRect, &DisplayObject::setScrollRect)
        .accessor(u"filters", &DisplayObject::filters, &DisplayObject::setFilters)
        .getter(u"parent", &DisplayObject::parent)
        .getter(u"stage", &DisplayObject::stage)
        .getter(u"root", &DisplayObject::root)
        .getter(u"transform", &DisplayObject::transform)
        .getter(u"mouseX", &DisplayObject::mouseX)
        .getter(u"mouseY", &DisplayObject::mouseY);
}

// The link between an object and its mask has two ends: mask owns, masked is a plain back pointer.
// Both ends have to change together, as setMask() and the destructor do, or one side would point
// at an object that no longer knows it.
struct DisplayObject::Extra {
    Ref<DisplayObject> mask;
    DisplayObject* masked = nullptr;  // the object this one masks
    std::optional<Rectangle> scrollRect;
    std::vector<Ref<BitmapFilter>> filters;
    std::optional<ColorTransform> color;  // alphaMultiplier unused: alpha_ is it
    String blendMode;
};

namespace {

using displayList::addedToStageType;
using displayList::removedFromStageType;

// Counts constructions and is never lowered, so a default name is not handed out twice even after
// its object is gone.
unsigned& instanceCounter() {
    static unsigned n = 0;
    return n;
}
// One shared empty list, so that filterList() can return a reference for an object without Extra.
const std::vector<Ref<BitmapFilter>>& noFilters() {
    static const std::vector<Ref<BitmapFilter>> none;
    return none;
}

// m moved so that a content point p goes to m(p - the scroll rectangle's offset); m as it was
// without a scroll rectangle.
void offsetByScroll(Matrix& m, const Rectangle* sr) {
    // The offset goes through the matrix's scale and rotation before it is subtracted. With a = 2,
    // c = 0 and a scroll x of 10, tx drops by 20, so content x 10 lands where content x 0 was.
    if (!sr) return;
    m.tx -= m.a * sr->x + m.c * sr->y;
    m.ty -= m.b * sr->x + m.d * sr->y;
}
}  // namespace

// The counter is raised before use, so the first object is "instance1".
DisplayObject::DisplayObject()
    : name_(String(u"instance") + numberToString(++instanceCounter())) {}

DisplayObject::~DisplayObject() {
    if (extra_) {
        // The mask can outlive this object through other references; its back pointer is cleared
        // so that it does not dangle.
        if (extra_->mask && extra_->mask->extra_) extra_->mask->extra_->masked = nullptr;
        if (extra_->masked && extra_->masked->extra_) extra_->masked->extra_->mask.reset();
    }
}

// Call this only to write. Readers test extra_ instead, so that asking an object for a mask or
// filter it never had allocates nothing.
DisplayObject::Extra& DisplayObject::extra() {
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
}

Ref<DisplayObjectContainer> DisplayObject::parent() const {
    return parent_ ? parent_->self<DisplayObjectContainer>() : Ref<DisplayObjectContainer>();
}

Ref<Stage> DisplayObject::stage() const { return stage_ ? stage_->self<Stage>() : Ref<Stage>(); }

Ref<DisplayObject> DisplayObject::root() const {
    if (!stage_) return nullptr;
    // The stage has to be caught first: it would otherwise answer with its main document like the
    // objects below it.
    if (static_cast<const DisplayObject*>(stage_) == this) return stage_->self<DisplayObject>();
    return stage_->mainDocument();
}

// Climbs from d towards the top, so the cost is d's depth and not the size of this subtree. A null
// d gives false.
bool DisplayObject::isSelfOrAncestorOf(const DisplayObject* d) const {
    for (const DisplayObject* p = d; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Dispatch climbs by this link, so an object without a parent ends the path.
EventDispatcher* DisplayObject::eventParent() const { return parent_; }

// ---- placement ---------------------------------------------------------------------------

void DisplayObject::setX(double v) {
    if (!std::isnan(v)) x_ = v;
}
void DisplayObject::setY(double v) {
    if (!std::isnan(v)) y_ = v;
}
void DisplayObject::setScaleX(double v) {
    if (!std::isnan(v)) scaleX_ = v;
}
void DisplayObject::setScaleY(double v) {
    if (!std::isnan(v)) scaleY_ = v;
}
void DisplayObject::setAlpha(double a) {
    // The value is not clamped: 1.5 or -1 is kept and read back as given.
    if (!std::isnan(a)) alpha_ = a;
}

void DisplayObject::setRotation(double degrees) {
    // Infinity is refused along with NaN, since fmod of it would be NaN and spoil the matrix.
    if (!std::isfinite(degrees)) return;
    // fmod keeps the sign of its input, so the result lies between -360 and 360 and one turn at
    // most brings it into range: 270 becomes -90, -190 becomes 170, and 540 becomes 180. Both 180
    // and -180 can remain, which is why updateTrig() tests for both.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    rotation_ = r;
    updateTrig();
}

// Has to run after each change of rotation_: matrix(), parentToContent() and the size setters read
// cos_ and sin_ without checking them.
void DisplayObject::updateTrig() const {
    // Exact values for the quarter turns, so 90 degrees is not off by 1e-16.
    if (rotation_ == 0) { cos_ = 1; sin_ = 0; }
    else if (rotation_ == 90) { cos_ = 0; sin_ = 1; }
    else if (rotation_ == -90) { cos_ = 0; sin_ = -1; }
    else if (rotation_ == 180 || rotation_ == -180) { cos_ = -1; sin_ = 0; }
    else {
        double rad = rotation_ * M_PI / 180.0;
        cos_ = std::cos(rad);
        sin_ = std::sin(rad);
    }
}

// Scale is applied first, then rotation, then the move to x, y. With scaleX 2 and rotation 90,
// content point (1, 0) goes to (x, y + 2).
Matrix DisplayObject::matrix() const {
    return Matrix(cos_ * scaleX_, sin_ * scaleX_, -sin_ * scaleY_, cos_ * scaleY_, x_, y_);
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    // The scales are the lengths of the matrix's two axes, so scaleX never comes out negative. A
    // mirror shows as a negative determinant and is put on scaleY: scaleX -1 with scaleY 1 reads
    // back as scaleX 1, scaleY -1 and rotation 180, which gives the same matrix.
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    // An x axis of length zero has no direction, so the rotation is taken as 0.
    double deg = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / M_PI;
    setRotation(deg);
}

// With a scroll rectangle, its top left corner, and not content point (0, 0), is what lands at x,
// y.
Matrix DisplayObject::localMatrix() const {
    Matrix m = matrix();
    offsetByScroll(m, scrollRectPtr());
    return m;
}

// Undoes localMatrix() in place. With x 10, scaleX 2 and a scroll x of 5, parent x 30 gives (30 -
// 10) / 2 + 5 = 15. When it returns false the arguments are unchanged, because each test comes
// before the first write.
bool DisplayObject::parentToContent(double& px, double& py) const {
    const Rectangle* sr = scrollRectPtr();
    double dx = px - x_, dy = py - y_;
    // Without rotation the axes are independent, so two divisions do and no determinant is needed.
    if (rotation_ == 0) {
        if (scaleX_ == 0 || scaleY_ == 0) return false;
        px = dx / scaleX_;
        py = dy / scaleY_;
    } else {
        double a = cos_ * scaleX_, b = sin_ * scaleX_, c = -sin_ * scaleY_, d = cos_ * scaleY_;
        double det = a * d - b * c;
        if (det == 0) return false;
        px = (d * dx - c * dy) / det;
        py = (a * dy - b * dx) / det;
    }
    // Added last, because localMatrix() takes the scroll offset off first, in content units before
    // scaling.
    if (sr) {
        px += sr->x;
        py += sr->y;
    }
    return true;
}

// The object's own matrix acts first and each ancestor's after it, going outwards; another order
// would give a different result once a scale or rotation is involved. Scroll shifts of the
// ancestors are included.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->localMatrix());
    return m;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().transformPoint(p); }

Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

double DisplayObject::mouseX() const {
    // An object off the list falls back to the existing stage, if there is one, so the pointer can
    // still be read; with no stage the answer is 0.
    Stage* s = stage_ ? stage_ : (Stage::exists() ? Stage::getInstance().get() : nullptr);
    if (!s) return 0;
    return globalToLocal(Point(s->pointerX(), s->pointerY())).x;
}

double DisplayObject::mouseY() const {
    Stage* s = stage_ ? stage_ : (Stage::exists() ? Stage::getInstance().get() : nullptr);
    if (!s) return 0;
    return globalToLocal(Point(s->pointerX(), s->pointerY())).y;
}

// ---- bounds ------------------------------------------------------------------------------

namespace {
// A running union. The limits start inside out, so the first rectangle sets all four: x ranges 0
// to 10 and 20 to 30 give x 0, width 30.
struct Acc {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool any = false;
    void add(const Rectangle& r) {
        if (!(r.width > 0 || r.height > 0)) return;  // nothing there
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width);
        y1 = std::max(y1, r.y + r.height);
        any = true;
    }
    Rectangle rect() const { return any ? Rectangle(x0, y0, x1 - x0, y1 - y0) : Rectangle(); }
};
}  // namespace

Rectangle DisplayObject::boundsUnder(const Matrix& m) const { return boundsUnder(m, true); }

// Measures the subtree by recursion, mapping everything by m. clipByMask is false only when a mask
// itself is being measured, so a mask set on the mask plays no part.
Rectangle DisplayObject::boundsUnder(const Matrix& m, bool clipByMask) const {
    Rectangle r;
    if (const Rectangle* sr = scrollRectPtr()) {
        // The rectangle stands for the whole object, even where the content is smaller, so the
        // children are not visited.
        r = m.transformRect(*sr);
    } else {
        Acc acc;
        Rectangle own = contentBounds();
        if (own.width > 0 || own.height > 0) acc.add(m.transformRect(own));
        if (const DisplayObjectContainer* c = asContainer()) {
            // Each child is mapped straight to the target space. Boxing the children here and then
            // mapping that box would add slack at each rotated level.
            for (const Ref<DisplayObject>& child : c->children())
                acc.add(child->boundsUnder(child->localMatrix().then(m), true));
        }
        r = acc.rect();
    }
    if (clipByMask && extra_ && extra_->mask) {
        const DisplayObject& mk = *extra_->mask;
        // mask content -> stage -> this content -> target space
        Matrix toTarget = mk.concatenatedMatrix().then(concatenatedMatrix().inverted()).then(m);
        Rectangle mb = mk.boundsUnder(toTarget, false);
        r = r.intersection(mb);
    }
    return r;
}

// The object's own space and its parent's need no trip up to the top and back, which spares the
// inverse and its rounding. A null space means the top of the parent chain, the stage for a listed
// object.
Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    if (space == this) return boundsUnder(Matrix());
    if (space && space == parent_) return boundsUnder(localMatrix());
    Matrix m = concatenatedMatrix();
    if (space) m.concat(space->concatenatedMatrix().inverted());
    return boundsUnder(m);
}

// Measured after rotation: an unscaled 100 by 20 box turned by 90 degrees has width 20.
double DisplayObject::width() const { return boundsUnder(localMatrix()).width; }
double DisplayObject::height() const { return boundsUnder(localMatrix()).height; }

// Measures at scaleX 1 and takes the ratio: unrotated content 50 wide set to 100 gets scaleX 2, or
// -2 if it was mirrored. The present scaleX counts only for its sign, and width 0 loses that sign,
// since -0 is not below 0.
void DisplayObject::setWidth(double w) {
    if (std::isnan(w)) return;
    // The width at scaleX 1 (the other parts of the matrix as they are).
    Matrix m(cos_, sin_, -sin_ * scaleY_, cos_ * scaleY_, 0, 0);
    offsetByScroll(m, scrollRectPtr());
    double base = boundsUnder(m).width;
    // Catches zero and NaN alike, so the division below never yields an infinite scale from an
    // empty object.
    if (!(base > 0)) return;
    double s = w / base;
    scaleX_ = scaleX_ < 0 ? -s : s;
}

void DisplayObject::setHeight(double h) {
    if (std::isnan(h)) return;
    // Here the y axis is the one held at scale 1, while the x axis keeps its real scale.
    Matrix m(cos_ * scaleX_, sin_ * scaleX_, -sin_, cos_, 0, 0);
    offsetByScroll(m, scrollRectPtr());
    double base = boundsUnder(m).height;
    if (!(base > 0)) return;
    double s = h / base;
    scaleY_ = scaleY_ < 0 ? -s : s;
}

// ---- hit tests ---------------------------------------------------------------------------

bool DisplayObject::shapeHit(double px, double py) const {
    // The point and the rectangle are both in content space, so they compare directly, before any
    // shape is tested.
    if (const Rectangle* sr = scrollRectPtr())
        if (!sr->contains(px, py)) return false;
    return contentHit(px, py);
}

bool DisplayObject::hitTestPoint(double px, double py, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(px, py);
    // The point is brought into content space once. shapeHit() is virtual, so for a container it
    // goes on to the children.
    Matrix inv = concatenatedMatrix().inverted();
    Point local = inv.transformPoint(Point(px, py));
    return shapeHit(local.x, local.y);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares upright boxes in stage space, so two rotated objects can overlap here although
    // their shapes do not touch.
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestObject(const Ref<DisplayObject>& other) const { return hitTestObject(*other); }

// ---- masks, scrollRect, filters, colour -----------------------------------------------------

Ref<DisplayObject> DisplayObject::mask() const { return extra_ ? extra_->mask : Ref<DisplayObject>(); }

DisplayObject* DisplayObject::maskPtr() const { return extra_ ? extra_->mask.get() : nullptr; }

DisplayObject* DisplayObject::maskedObject() const { return extra_ ? extra_->masked : nullptr; }

void DisplayObject::setMask(const Ref<DisplayObject>& m) {
    if (m.get() == this) throw ArgumentError(u"Error #2025: An object cannot mask itself.", 2025);
    // Taking the mask off an object that never had rare state should not allocate any.
    if (!m && !extra_) return;
    Extra& e = extra();
    if (e.mask == m) return;
    if (e.mask && e.mask->extra_) e.mask->extra_->masked = nullptr;
    if (m) {
        // The mask needs an Extra of its own, since the back pointer is kept there. If M masks A
        // and is then given to B, A's mask is emptied before M points back at B.
        Extra& me = m->extra();
        // A mask serves one object: the one it masked before loses it.
        if (me.masked && me.masked != this && me.masked->extra_) me.masked->extra_->mask.reset();
        me.masked = this;
    }
    e.mask = m;
}

Ref<Rectangle> DisplayObject::scrollRect() const {
    if (!extra_ || !extra_->scrollRect) return nullptr;
    return make<Rectangle>(extra_->scrollRect->clone());
}

void DisplayObject::setScrollRect(const Ref<Rectangle>& r) {
    if (!r) {
        if (extra_) extra_->scrollRect.reset();
        return;
    }
    extra().scrollRect = r->clone();
}

// Points into extra_, so it is good only until the scroll rectangle is removed or the object dies.
const Rectangle* DisplayObject::scrollRectPtr() const {
    return extra_ && extra_->scrollRect ? &*extra_->scrollRect : nullptr;
}

Ref<Array> DisplayObject::filters() const {
    auto out = make<Array>();
    if (extra_)
        for (const Ref<BitmapFilter>& f : extra_->filters) out->push(Value(f->clone()));
    return out;
}

void DisplayObject::setFilters(const Ref<Array>& list) {
    // The copies are gathered first and stored at the end, so a bad element throws with the old
    // filters still in place.
    std::vector<Ref<BitmapFilter>> copies;
    if (list) {
        for (const Value& v : list->items()) {
            Ref<BitmapFilter> f = v.as<BitmapFilter>();
            if (!f)
                throw ArgumentError(
                    u"Error #2005: Parameter 0 is of the incorrect type. Should be type Filter.", 2005);
            copies.push_back(f->clone());
        }
    }
    if (copies.empty() && !extra_) return;
    extra().filters = std::move(copies);
}

void DisplayObject::setFilterList(const std::vector<Ref<BitmapFilter>>& list) {
    std::vector<Ref<BitmapFilter>> copies;
    // Unlike setFilters(), this skips a null entry instead of throwing.
    for (const Ref<BitmapFilter>& f : list)
        if (f) copies.push_back(f->clone());
    if (copies.empty() && !extra_) return;
    extra().filters = std::move(copies);
}

// Without Extra this refers to the shared empty list, so a reference kept from then does not show
// filters set later.
const std::vector<Ref<BitmapFilter>>& DisplayObject::filterList() const {
    return extra_ ? extra_->filters : noFilters();
}

String DisplayObject::blendMode() const {
    // Extra may exist for a mask or a filter alone, so the mode is tested for null as well.
    return extra_ && !extra_->blendMode.isNull() ? extra_->blendMode : String(u"normal");
}

void DisplayObject::setBlendMode(const String& mode) {
    if (mode.isNull()) throw TypeError(u"Error #2007: Parameter blendMode must be non-null.", 2007);
    // Any text that is not null is stored; it is not checked against a list of modes.
    extra().blendMode = mode;
}

Ref<Transform> DisplayObject::transform() const {
    return make<Transform>(const_cast<DisplayObject*>(this)->self<DisplayObject>());
}

ColorTransform DisplayObject::colorTransform() const {
    ColorTransform ct = extra_ && extra_->color ? *extra_->color : ColorTransform();
    // alpha_ is the one source for alpha: setAlpha() does not touch the stored colour, so its
    // multiplier is replaced on each read.
    ct.alphaMultiplier = alpha_;
    return ct;
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    extra().color = ct;
    // Goes through setAlpha(), so a NaN multiplier leaves the alpha as it was while the rest of
    // the colour is taken.
    setAlpha(ct.alphaMultiplier);
}

// ---- stage membership --------------------------------------------------------------------

void DisplayObject::setStageRecursive(Stage* s) {
    // An unchanged stage sends no event, so a repeated call is not announced twice.
    if (stage_ == s) return;
    if (s) {
        // Set before the event, so that listeners can already reach the stage.
        stage_ = s;
        Event e(addedToStageType());
        dispatchEvent(e);
    } else {
        // The mirror of joining: stage_ is still set while listeners run and is cleared last. It
        // is tested again below because a listener may have taken the object off already.
        Event e(removedFromStageType());
        dispatchEvent(e);
        if (stage_) stage_->dropFocusIfWithin(*this);
        stage_ = nullptr;
    }
}

}  // namespace rt
