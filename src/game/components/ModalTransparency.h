#pragma once
// The stage-covering rectangle behind a modal element: on top of what lies below and hit-
// testable, it takes every mouse event that would reach the screens underneath. It starts
// nearly invisible (alpha 0.01, still hit by the mouse); owners that dim the screen raise its
// alpha and set color. It redraws itself on every stage resize while it is on the stage: its
// rectangle starts at the stage's origin in its parent's coordinates and has the stage's size.
//
// The stage resize listener is added on every ADDED_TO_STAGE and removed on leaving the stage
// and with the blocker, so a blocker off the stage or gone leaves nothing on the stage.
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::components {

class ModalTransparency : public rt::Sprite {
    RT_CLASS(ModalTransparency, rt::Sprite)
public:
    ModalTransparency();

    std::uint32_t color() const { return _color; }
    // Stores the colour (0xRRGGBB) and redraws.
    void color(std::uint32_t value);
    // Redraws the cover; nothing while the blocker is not on the stage.
    void draw();

private:
    void addedToStageHandler(rt::Event& e);
    void removedFromStageHandler(rt::Event& e);
    void resizeHandler(rt::Event& e);

    std::uint32_t _color = 0;
    rt::Connections stageListeners_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::components
