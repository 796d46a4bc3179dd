#pragma once
// flash.display.Sprite: a container with graphics, button flags, a hit area and dragging.
//
// startDrag: the sprite follows the stage's (synthesized) pointer from then on, keeping its
// offset to the pointer, or with its origin on the pointer when lockCenter; bounds (in the
// parent's space) clamp x and y. One sprite drags at a time; stopDrag ends it and sets
// dropTarget to the topmost object under the pointer (the dragged sprite left out).
#include "rt/DisplayObjectContainer.h"
#include "rt/EventDispatcher.h"
#include "rt/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
    RT_CLASS(Sprite, DisplayObjectContainer)
public:
    Sprite();
    ~Sprite() override;

    Ref<Graphics> graphics() const;
    Graphics& graphicsRef() const;
    bool hasGraphics() const { return static_cast<bool>(graphics_); }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    // The sprite's own MOUSE_DOWN listener that does nothing but show its pressed look (a skinned
    // button's press skin), null when it has none: the input driver tells by it a button whose
    // press only shows a look from one that acts on the press.
    const ListenerId& pressLookListener() const { return pressLook_; }
    void setPressLookListener(const ListenerId& id) { pressLook_ = id; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // Another sprite whose shape is this sprite's hit region (its visibility does not matter).
    Ref<Sprite> hitArea() const;
    void setHitArea(const Ref<Sprite>& s);
    Sprite* hitAreaPtr() const { return hitArea_.get(); }

    // Needs the sprite to be on a stage (off the stage it does nothing).
    void startDrag(bool lockCenter = false, const Ref<Rectangle>& bounds = nullptr);
    void stopDrag();
    bool isDragging() const;
    // The object under the pointer when the last drag ended or moved (null when none).
    Ref<DisplayObject> dropTarget() const;

    Sprite* asSprite() override { return this; }
    Rectangle contentBounds() const override;
    bool contentHit(double x, double y) const override;

private:
    friend class InputDriver;
    friend class Stage;
    mutable Ref<Graphics> graphics_;  // made on first use
    Ref<Sprite> hitArea_;
    std::weak_ptr<Object> dropTarget_;
    ListenerId pressLook_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace rt
