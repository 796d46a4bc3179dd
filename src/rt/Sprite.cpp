/*
 * Gives a display object its own drawing, hit area and dragging. The Graphics is made on first
 * request, and the bounds and hit tests treat a missing one as empty. Drag state lives in the
 * Stage, which tracks one dragged sprite.
 */
#include "rt/Sprite.h"

#include "rt/Stage.h"

namespace rt {

RT_DEFINE_CLASS(Sprite, "flash.display.Sprite") {
    c.getter(u"graphics", &Sprite::graphics)
        .accessor(u"buttonMode", &Sprite::buttonMode, &Sprite::setButtonMode)
        .accessor(u"useHandCursor", &Sprite::useHandCursor, &Sprite::setUseHandCursor)
        .accessor(u"hitArea", &Sprite::hitArea, &Sprite::setHitArea)
        .getter(u"dropTarget", &Sprite::dropTarget)
        .constructible();
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    if (Stage::exists()) {
        Stage& st = *Stage::getInstance();
        // The stage compares drag_.sprite by address, so the record must not outlive the sprite.
        if (st.drag_.sprite == this) st.drag_ = Stage::Drag{};
    }
}

Ref<Graphics> Sprite::graphics() const {
    if (!graphics_) graphics_ = make<Graphics>();
    return graphics_;
}

Graphics& Sprite::graphicsRef() const { return *graphics(); }

Ref<Sprite> Sprite::hitArea() const { return hitArea_; }

void Sprite::setHitArea(const Ref<Sprite>& s) {
    // Only the sprite itself is refused; null clears the hit area.
    if (s.get() == this) throw ArgumentError(u"Error #2025: A sprite cannot be its own hit area.", 2025);
    hitArea_ = s;
}

void Sprite::startDrag(bool lockCenter, const Ref<Rectangle>& bounds) {
    if (!stagePtr()) return;
    stagePtr()->beginDrag(*this, lockCenter, bounds.get());
}

void Sprite::stopDrag() {
    // A sprite taken off the stage in mid-drag can still end its drag through the single Stage
    // instance.
    if (Stage* st = stagePtr()) st->endDrag(*this);
    else if (Stage::exists()) Stage::getInstance()->endDrag(*this);
}

bool Sprite::isDragging() const {
    return Stage::exists() && Stage::getInstance()->drag_.sprite == this;
}

Ref<DisplayObject> Sprite::dropTarget() const {
    // Held weakly, so this gives null once the target is gone.
    return Ref<DisplayObject>(std::dynamic_pointer_cast<DisplayObject>(dropTarget_.lock()));
}

Rectangle Sprite::contentBounds() const {
    return graphics_ && graphics_->hasBounds() ? graphics_->bounds() : Rectangle();
}

bool Sprite::contentHit(double x, double y) const { return graphics_ && graphics_->hitTest(x, y); }

}  // namespace rt
