/*
 * Keeps a stage-sized filled rectangle in step with the stage: entering the stage, a stage resize
 * and a new colour lead to draw, which rebuilds the rectangle from scratch, while leaving the
 * stage drops the resize listener.
 */
#include "game/components/ModalTransparency.h"

#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/Stage.h"

namespace game::components {

RT_DEFINE_CLASS(ModalTransparency, "game.components.ModalTransparency") {
    c.accessor(u"color", static_cast<std::uint32_t (ModalTransparency::*)() const>(&ModalTransparency::color),
               static_cast<void (ModalTransparency::*)(std::uint32_t)>(&ModalTransparency::color));
}

ModalTransparency::ModalTransparency() {
    listeners_.on(*this, rt::Event::ADDED_TO_STAGE, this, &ModalTransparency::addedToStageHandler);
    listeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &ModalTransparency::removedFromStageHandler);
    setAlpha(0.01);
}

void ModalTransparency::color(std::uint32_t value) {
    _color = value;
    draw();
}

void ModalTransparency::draw() {
    auto s = stage();
    if (!s) return;
    rt::Point origin(0, 0);
    // An unscaled parent whose origin lies at (100, 50) on the stage gives (-100, -50) here, so
    // the rectangle starts at the stage's corner as long as the blocker itself sits at 0, 0 in
    // that parent.
    if (auto p = parent()) origin = p->globalToLocal(origin);
    auto g = graphics();
    g->clear();
    g->beginFill(_color, 1);
    g->drawRect(origin.x, origin.y, s->stageWidth(), s->stageHeight());
    g->endFill();
}

void ModalTransparency::addedToStageHandler(rt::Event&) {
    if (auto s = stage()) stageListeners_.on(*s, rt::Event::RESIZE, this, &ModalTransparency::resizeHandler);
    draw();
}

void ModalTransparency::removedFromStageHandler(rt::Event&) { stageListeners_.clear(); }

void ModalTransparency::resizeHandler(rt::Event&) { draw(); }

}  // namespace game::components
