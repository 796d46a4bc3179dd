#pragma once
// A nearly invisible rectangle (black, alpha 0.01, 10 x 10: the owner sets its width and height)
// that drags another sprite, a dialog, from a press on it to the next release anywhere on the
// stage (free, without bounds, not centred). The stage listeners of a drag go with the release,
// when the area leaves the stage and with the area; leaving the stage also ends the drag.
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::ui {

class DragHitArea : public rt::Sprite {
    RT_CLASS(DragHitArea, rt::Sprite)
public:
    explicit DragHitArea(const rt::Ref<rt::Sprite>& target = nullptr);
    ~DragHitArea() override;

    rt::Ref<rt::Sprite> target() const { return _target.lock(); }
    void setTarget(const rt::Ref<rt::Sprite>& value) { _target = value.shared(); }

private:
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void stageMouseMoveHandler(rt::MouseEvent& e);
    void mouseDownHandler(rt::MouseEvent& e);
    void stageMouseUpHandler(rt::MouseEvent& e);
    void removedFromStage(rt::Event& e);

    std::weak_ptr<rt::Sprite> _target;
    bool _dragging = false;
    rt::Connections _stageListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::ui
