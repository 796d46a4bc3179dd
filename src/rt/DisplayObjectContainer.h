#pragma once
// flash.display.DisplayObjectContainer: an ordered list of children (index 0 at the bottom).
//
// addChild of a child already here moves it to the top; a child of another container is
// taken from it first (REMOVED there, then ADDED here). Adding an object to itself or to one
// of its descendants is an ArgumentError. Index errors are RangeErrors; removing an object
// that is not a child is an ArgumentError, with the platform's texts.
#include <vector>

#include "rt/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
    RT_CLASS(DisplayObjectContainer, InteractiveObject)
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Returns the child.
    Ref<DisplayObject> addChild(const Ref<DisplayObject>& child);
    // index 0..numChildren (a child already here: 0..numChildren-1).
    Ref<DisplayObject> addChildAt(const Ref<DisplayObject>& child, std::int32_t index);
    Ref<DisplayObject> removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChild(DisplayObject* child);
    Ref<DisplayObject> removeChildAt(std::int32_t index);
    // Removes the children from beginIndex to endIndex, both included (the default end is the
    // last child). A bad range: RangeError.
    void removeChildren(std::int32_t beginIndex = 0, std::int32_t endIndex = 0x7fffffff);
    Ref<DisplayObject> getChildAt(std::int32_t index) const;
    // The first child with this name; null when none.
    Ref<DisplayObject> getChildByName(const String& name) const;
    DisplayObject* childByName(const String& name) const;
    std::int32_t getChildIndex(const Ref<DisplayObject>& child) const;
    std::int32_t getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const Ref<DisplayObject>& child, std::int32_t index);
    void swapChildren(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b);
    void swapChildrenAt(std::int32_t i, std::int32_t j);
    // This object or a descendant of it.
    bool contains(const Ref<DisplayObject>& d) const { return isSelfOrAncestorOf(d.get()); }
    bool contains(const DisplayObject* d) const { return isSelfOrAncestorOf(d); }
    std::int32_t numChildren() const { return static_cast<std::int32_t>(children_.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    // false: events over the children target this container instead.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    DisplayObjectContainer* asContainer() override { return this; }
    bool shapeHit(double x, double y) const override;

protected:
    void setStageRecursive(Stage* s) override;

private:
    void checkAddable(const Ref<DisplayObject>& child) const;
    // Detaches child at index (REMOVED, REMOVED_FROM_STAGE) and returns it.
    Ref<DisplayObject> detachAt(std::size_t index);
    void attachAt(const Ref<DisplayObject>& child, std::size_t index);

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

}  // namespace rt
