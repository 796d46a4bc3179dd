/*
 * Owns an ordered list of children, last on top, and moves them between parents and on or off the
 * stage. Additions pass checkAddable() and end in attachAt(); removals end in detachAt(); both
 * dispatch events and hand stage changes to setStageRecursive(), while reordering sends none.
 * Listeners run in the middle of these steps and may change the tree, so code after a dispatch
 * holds its own reference and tests parent_ again instead of relying on what it read before.
 */
#include "rt/DisplayObjectContainer.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "rt/DisplayListEvents.h"
#include "rt/Stage.h"

namespace rt {

RT_DEFINE_CLASS(DisplayObjectContainer, "flash.display.DisplayObjectContainer") {
    c.getter(u"numChildren", &DisplayObjectContainer::numChildren)
        .accessor(u"mouseChildren", &DisplayObjectContainer::mouseChildren,
                  &DisplayObjectContainer::setMouseChildren)
        .accessor(u"tabChildren", &DisplayObjectContainer::tabChildren,
                  &DisplayObjectContainer::setTabChildren);
}

namespace {

using displayList::addedToStageType;
using displayList::addedType;
using displayList::removedFromStageType;
using displayList::removedType;

// Marked noreturn so that getChildIndex() can end in this call without returning a value.
[[noreturn]] void notAChild() {
    throw ArgumentError(u"Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
}
[[noreturn]] void outOfBounds() {
    throw RangeError(u"Error #2006: The supplied index is out of bounds.", 2006);
}
void checkNotNull(const DisplayObject* d) {
    if (!d) throw TypeError(u"Error #2007: Parameter child must be non-null.", 2007);
}
}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child held elsewhere outlives its container, and its plain parent pointer would dangle. No
    // events are sent from here.
    for (const Ref<DisplayObject>& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

// Runs before anything is changed, so a refused child leaves both lists as they were. The order
// matters: null is caught before the pointer is used, and the object itself before the ancestor
// test, which would also match it but report a different error.
void DisplayObjectContainer::checkAddable(const Ref<DisplayObject>& child) const {
    checkNotNull(child.get());
    if (child.get() == this)
        throw ArgumentError(u"Error #2024: An object cannot be added as a child of itself.", 2024);
    // A stage is its own stage, and nothing else is (cheaper than a class test on every add).
    if (child->stage_ == child.get())
        throw IllegalOperationError(u"Error #2071: The Stage class does not implement this property or method.", 2071);
    // A cycle would make the walks along parent_, such as concatenatedMatrix(), run for ever.
    if (child->isSelfOrAncestorOf(this))
        throw ArgumentError(
            u"Error #2150: An object cannot be added as a child to one of it's children (or children's children, etc.).",
            2150);
}

Ref<DisplayObject> DisplayObjectContainer::addChild(const Ref<DisplayObject>& child) {
    checkAddable(child);
    if (child->parent_ == this) {
        // Already here: to the top, no events.
        auto it = std::find(children_.begin(), children_.end(), child);
        // A child already on top is left alone, sparing the erase and insert.
        if (it != children_.end() && it + 1 != children_.end()) {
            Ref<DisplayObject> keep = child;
            children_.erase(it);
            children_.push_back(std::move(keep));
        }
        return child;
    }
    return addChildAt(child, numChildren());
}

Ref<DisplayObject> DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, std::int32_t index) {
    checkAddable(child);
    const auto n = static_cast<std::int32_t>(children_.size());
    if (child->parent_ == this) {
        // A child already here only changes place, so the index has to be an existing one, 0 to n
        // - 1; a new child may also take n, the end. Either test comes before the child leaves its
        // old parent.
        if (index < 0 || index >= n) outOfBounds();
        setChildIndex(child, index);
        return child;
    }
    if (index < 0 || index > n) outOfBounds();
    Ref<DisplayObject> keep = child;
    // Sends the removal events, and takes the child off the stage if it is on it, before it joins
    // here, even when both parents are on the same stage.
    if (DisplayObjectContainer* old = child->parent_) old->removeChild(child.get());
    // Listeners of the removal may have changed this list.
    std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(index), children_.size());
    if (child->parent_) return child;  // a listener placed it elsewhere: leave it there
    attachAt(child, at);
    return child;
}

// The caller has to have checked the child and detached it. The child is in the list with its
// parent set before ADDED goes out, so that the event can bubble through this container.
void DisplayObjectContainer::attachAt(const Ref<DisplayObject>& child, std::size_t index) {
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->onParentChanged();
    if (stage_ == this) {  // the stage (see checkAddable)
        // The first child becomes the main document; a later one takes its place here only once
        // the remembered one has expired.
        if (stage_->mainDocument_.expired()) stage_->mainDocument_ = child.shared();
    }
    Ref<DisplayObject> keep = child;
    Event added(addedType(), true);
    child->dispatchEvent(added);
    // An ADDED listener may have removed the child again, in which case the stage is not
    // announced. If the child is on this stage already, the call returns at once.
    if (stage_ && child->parent_ == this) child->setStageRecursive(stage_);
}

// The caller guarantees a valid index. REMOVED goes out while the child is still listed and
// linked, so it can bubble; the child then leaves the stage, and only after that the list. The
// local reference keeps it alive when the list held the last one.
Ref<DisplayObject> DisplayObjectContainer::detachAt(std::size_t index) {
    Ref<DisplayObject> child = children_[index];
    Event removed(removedType(), true);
    child->dispatchEvent(removed);
    if (child->parent_ != this) return child;  // a listener moved it already
    if (child->stage_) child->setStageRecursive(nullptr);
    // Tested a second time because the listeners of the stage event can move the child too.
    if (child->parent_ != this) return child;
    // Searched anew, since listeners may have shifted the list and made index stale.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->onParentChanged();
    return child;
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child) {
    return removeChild(child.get());
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    checkNotNull(child);
    if (child->parent_ != this) notAChild();
    std::int32_t i = getChildIndex(child);
    return detachAt(static_cast<std::size_t>(i));
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(std::int32_t index) {
    if (index < 0 || index >= numChildren()) outOfBounds();
    return detachAt(static_cast<std::size_t>(index));
}

void DisplayObjectContainer::removeChildren(std::int32_t beginIndex, std::int32_t endIndex) {
    const std::int32_t n = numChildren();
    if (endIndex == 0x7fffffff) {
        // Clearing an empty container does nothing, but a start other than 0 on an empty one goes
        // on to throw.
        if (n == 0 && beginIndex == 0) return;
        endIndex = n - 1;
    }
    if (beginIndex < 0 || endIndex < 0 || beginIndex > endIndex || endIndex >= n) outOfBounds();
    // The index stays at beginIndex because the rest moves down: 1 to 3 of five children removes
    // place 1 three times and keeps the first and the last.
    for (std::int32_t k = beginIndex; k <= endIndex; ++k) {
        // Listeners may have shortened the list meanwhile.
        if (beginIndex >= numChildren()) break;
        detachAt(static_cast<std::size_t>(beginIndex));
    }
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(std::int32_t index) const {
    if (index < 0 || index >= numChildren()) outOfBounds();
    return children_[static_cast<std::size_t>(index)];
}

// The lowest child wins when names repeat. The pointer does not own the child.
DisplayObject* DisplayObjectContainer::childByName(const String& name) const {
    for (const Ref<DisplayObject>& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(const String& name) const {
    for (const Ref<DisplayObject>& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

std::int32_t DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const {
    return getChildIndex(child.get());
}

// A linear search that throws for a stranger, so setChildIndex() and the swaps by object use it as
// their membership test too.
std::int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    checkNotNull(child);
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<std::int32_t>(i);
    notAChild();
}

// The index is the place after the move: with A, B, C, D, moving A to 2 gives B, C, A, D.
void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, std::int32_t index) {
    std::int32_t cur = getChildIndex(child);
    if (index < 0 || index >= numChildren()) outOfBounds();
    if (cur == index) return;
    Ref<DisplayObject> keep = child;
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, std::move(keep));
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) {
    // Both places are looked up before the swap, so a stranger throws with the order unchanged.
    std::int32_t i = getChildIndex(a), j = getChildIndex(b);
    std::swap(children_[static_cast<std::size_t>(i)], children_[static_cast<std::size_t>(j)]);
}

void DisplayObjectContainer::swapChildrenAt(std::int32_t i, std::int32_t j) {
    const std::int32_t n = numChildren();
    if (i < 0 || i >= n || j < 0 || j >= n) outOfBounds();
    std::swap(children_[static_cast<std::size_t>(i)], children_[static_cast<std::size_t>(j)]);
}

bool DisplayObjectContainer::shapeHit(double px, double py) const {
    // The rectangle clips the children too, so a miss here ends the whole test.
    if (const Rectangle* sr = scrollRectPtr())
        if (!sr->contains(px, py)) return false;
    if (contentHit(px, py)) return true;
    // Goes from the top child down and stops at the first hit. The point is copied for each child
    // because parentToContent() writes into it; a child with a singular matrix has no such point
    // and is passed over.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        double cx = px, cy = py;
        if ((*it)->parentToContent(cx, cy) && (*it)->shapeHit(cx, cy)) return true;
    }
    return false;
}

void DisplayObjectContainer::setStageRecursive(Stage* s) {
    if (stage_ == s) return;
    // The children at the start, held while they are visited (listeners may change the list);
    // the usual few in place, without an allocation.
    constexpr std::size_t kNear = 8;
    std::array<Ref<DisplayObject>, kNear> near;
    std::vector<Ref<DisplayObject>> far;
    const std::size_t n = children_.size();
    if (n <= kNear)
        std::copy(children_.begin(), children_.end(), near.begin());
    else
        far = children_;
    // One view over whichever store was filled: up to 8 children sit in the array, 9 or more in
    // the vector.
    const std::span<const Ref<DisplayObject>> kids =
        n <= kNear ? std::span<const Ref<DisplayObject>>(near.data(), n) : std::span<const Ref<DisplayObject>>(far);
    if (s) {
        // The container joins and tells its own listeners before its children. Each child is then
        // tested, as a listener may have moved it or taken this container off the stage.
        stage_ = s;
        Event e(addedToStageType());
        dispatchEvent(e);
        for (const Ref<DisplayObject>& c : kids)
            if (c->parent_ == this && stage_) c->setStageRecursive(stage_);
    } else {
        // Leaving also goes from parent to child, but stage_ is cleared only after the children
        // have left, so their listeners still find this container on the stage.
        Event e(removedFromStageType());
        dispatchEvent(e);
        for (const Ref<DisplayObject>& c : kids)
            if (c->parent_ == this) c->setStageRecursive(nullptr);
        if (stage_) stage_->dropFocusIfWithin(*this);
        stage_ = nullptr;
    }
}

}  // namespace rt
