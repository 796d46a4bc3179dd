#pragma once
// flash.display.DisplayObject: a node of the display list (headless: all state is kept and
// inspectable, nothing is drawn).
//
// Coordinates. Each object has a local matrix from x, y, scaleX, scaleY and rotation (degrees,
// normalised to -180..180). An object with a scrollRect shows its content shifted by
// (-scrollRect.x, -scrollRect.y) and clipped to the rectangle's size. "Content space" is the
// space of the object's own graphics and children; localToGlobal/globalToLocal and
// getBounds(this) use it.
//
// Bounds. getBounds(space) is the union of the object's own content (graphics, bitmap, text)
// and its children's bounds, invisible children included, transformed into space; a scrollRect
// replaces it by the rectangle; a mask clips it to the mask's bounds. width/height are the
// bounds in the parent's space (the local matrix when there is no parent). Setting them
// rescales: scaleX = w / unscaled width (the sign of scaleX is kept); an object with zero
// width is left as it is. NaN writes to numeric properties are ignored.
//
// Events: ADDED (bubbles) / REMOVED go to the child itself; ADDED_TO_STAGE / REMOVED_FROM_STAGE
// go to every object of the subtree, synchronously, parents before children. eventParent() is
// the parent, so display events flow capture -> target -> bubble along the parent chain.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/EventDispatcher.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"

namespace rt {

class Array;
class BitmapFilter;
class ColorTransform;
class DisplayObjectContainer;
class InteractiveObject;
class SimpleButton;
class Sprite;
class Stage;
class Transform;

class DisplayObject : public EventDispatcher {
    RT_CLASS(DisplayObject, EventDispatcher)
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    // ---- identity and place in the list ----
    const String& name() const { return name_; }
    void setName(const String& n) { name_ = n; }
    DisplayObjectContainer* parentPtr() const { return parent_; }
    Ref<DisplayObjectContainer> parent() const;
    Stage* stagePtr() const { return stage_; }
    // Null when the object is not on the stage's list.
    Ref<Stage> stage() const;
    // On the stage: the main document (the first object ever added to the stage, while it is
    // still there; else the stage's first child). Off the stage: null. The stage's root is itself.
    Ref<DisplayObject> root() const;
    // Is d this object or one of its descendants?
    bool isSelfOrAncestorOf(const DisplayObject* d) const;

    // ---- placement ----
    double x() const { return x_; }
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v);
    double scaleY() const { return scaleY_; }
    void setScaleY(double v);
    double rotation() const { return rotation_; }
    // The 3D properties are kept as data: the headless display list draws nothing in depth,
    // and they do not enter the 2D matrix, bounds or hit tests.
    double rotationX() const { return rotationX_; }
    void setRotationX(double v) { if (v == v) rotationX_ = v; }
    double rotationY() const { return rotationY_; }
    void setRotationY(double v) { if (v == v) rotationY_ = v; }
    double rotationZ() const { return rotationZ_; }
    void setRotationZ(double v) { if (v == v) rotationZ_ = v; }
    double z() const { return z_; }
    void setZ(double v) { if (v == v) z_ = v; }
    void setRotation(double degrees);
    double width() const;
    virtual void setWidth(double w);
    double height() const;
    virtual void setHeight(double h);

    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }
    // Kept as data ("normal" by default).
    String blendMode() const;
    void setBlendMode(const String& mode);

    // ---- masks, clipping, filters, colour ----
    Ref<DisplayObject> mask() const;
    DisplayObject* maskPtr() const;
    // Setting a mask releases the previous one; an object masks at most one other object.
    void setMask(const Ref<DisplayObject>& m);
    // The object this one masks (null when it is not a mask).
    DisplayObject* maskedObject() const;
    // A copy (null when none).
    Ref<Rectangle> scrollRect() const;
    // Copies the rectangle; null removes it.
    void setScrollRect(const Ref<Rectangle>& r);
    const Rectangle* scrollRectPtr() const;
    // A new array of copies of the filters (changing it changes nothing here).
    Ref<Array> filters() const;
    // Copies each filter; null or an empty array clears them. A non-filter element: TypeError.
    void setFilters(const Ref<Array>& list);
    void setFilterList(const std::vector<Ref<BitmapFilter>>& list);
    // The filters as kept (for inspection).
    const std::vector<Ref<BitmapFilter>>& filterList() const;
    // A transform object that reads and writes this object.
    Ref<Transform> transform() const;
    // A copy of the colour transform; setColorTransform copies it in.
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& ct);

    // ---- matrices and coordinates ----
    // Content space -> parent space (includes the scrollRect shift).
    Matrix localMatrix() const;
    // The matrix of x, y, scale and rotation only (transform.matrix).
    Matrix matrix() const;
    // Sets x, y, scale and rotation from m (skew is not kept).
    void setMatrix(const Matrix& m);
    // Content space -> stage (or the topmost ancestor's parent space when off the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // The pointer in content space (the stage's last pointer position).
    double mouseX() const;
    double mouseY() const;

    Rectangle getBounds(const DisplayObject* targetCoordinateSpace) const;
    Rectangle getBounds(const Ref<DisplayObject>& space) const { return getBounds(space.get()); }
    // As getBounds; strokes are not told apart here, so it equals getBounds.
    Rectangle getRect(const DisplayObject* targetCoordinateSpace) const { return getBounds(targetCoordinateSpace); }
    Rectangle getRect(const Ref<DisplayObject>& space) const { return getBounds(space.get()); }
    // Bounds of the content, children and clipping, mapped by m (content space -> any space).
    Rectangle boundsUnder(const Matrix& m) const;

    // (x, y) in stage coordinates. shapeFlag false: within the stage bounds of the object;
    // true: within its content shapes (graphics primitives, bitmaps, text boxes).
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    // Do the stage bounds of the two objects overlap?
    bool hitTestObject(const DisplayObject& other) const;
    bool hitTestObject(const Ref<DisplayObject>& other) const;

    // ---- for subclasses and the runtime ----
    // The object's own content bounds in content space; empty when it draws nothing.
    virtual Rectangle contentBounds() const { return Rectangle(); }
    // Does the content (not the children) cover the point given in content space?
    virtual bool contentHit(double x, double y) const { (void)x; (void)y; return false; }
    // Shape test of the content and children at a point in content space (visibility ignored;
    // a scrollRect clips).
    virtual bool shapeHit(double x, double y) const;
    // Maps a point of the parent's space into this object's content space (false when the
    // matrix is singular).
    bool parentToContent(double& x, double& y) const;

    // Cheap kind tests for the hit-test walk.
    virtual InteractiveObject* asInteractive() { return nullptr; }
    virtual Sprite* asSprite() { return nullptr; }
    virtual SimpleButton* asSimpleButton() { return nullptr; }
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    const DisplayObjectContainer* asContainer() const {
        return const_cast<DisplayObject*>(this)->asContainer();
    }

    EventDispatcher* eventParent() const override;

protected:
    // Called with the subtree's stage as it joins (s != null) or leaves (s == null) the stage;
    // containers pass it on. Dispatches ADDED_TO_STAGE / REMOVED_FROM_STAGE.
    virtual void setStageRecursive(Stage* s);
    // Called when this object is added to a container / removed from it (before ADDED/REMOVED).
    virtual void onParentChanged() {}

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    struct Extra;
    Extra& extra();
    const Extra* extraPtr() const { return extra_.get(); }
    void updateTrig() const;
    Rectangle boundsUnder(const Matrix& m, bool clipByMask) const;

    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    String name_;
    double x_ = 0, y_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    double rotationX_ = 0, rotationY_ = 0, rotationZ_ = 0, z_ = 0;
    double alpha_ = 1;
    mutable double cos_ = 1, sin_ = 0;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    // Rarely used state (mask, scrollRect, filters, colour transform, blend mode).
    std::unique_ptr<Extra> extra_;
};

}  // namespace rt
