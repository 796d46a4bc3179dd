#pragma once
// flash.display.SimpleButton: four state objects. The shown state follows the synthesized
// pointer: up; over while the pointer is over the button; down while it is pressed on it
// (back to over on release, up when the pointer leaves). A disabled button stays up but still
// gets its mouse events. It is hit where its hitTestState's shape is (no hitTestState: never);
// the button is always the target (its states are not children). Bounds are the shown
// state's; any state may be null.
#include "rt/InteractiveObject.h"

namespace rt {

class SimpleButton : public InteractiveObject {
    RT_CLASS(SimpleButton, InteractiveObject)
public:
    enum class State : std::uint8_t { Up, Over, Down };

    explicit SimpleButton(Ref<DisplayObject> upState = nullptr, Ref<DisplayObject> overState = nullptr,
                          Ref<DisplayObject> downState = nullptr,
                          Ref<DisplayObject> hitTestState = nullptr);

    Ref<DisplayObject> upState() const { return up_; }
    void setUpState(const Ref<DisplayObject>& d) { up_ = d; }
    Ref<DisplayObject> overState() const { return over_; }
    void setOverState(const Ref<DisplayObject>& d) { over_ = d; }
    Ref<DisplayObject> downState() const { return down_; }
    void setDownState(const Ref<DisplayObject>& d) { down_ = d; }
    Ref<DisplayObject> hitTestState() const { return hit_; }
    void setHitTestState(const Ref<DisplayObject>& d) { hit_ = d; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    State state() const { return state_; }
    // The object shown now (may be null).
    Ref<DisplayObject> currentState() const;

    // Called by the input driver.
    void pointerOver(bool over, bool pressed);

    SimpleButton* asSimpleButton() override { return this; }
    Rectangle contentBounds() const override;
    bool contentHit(double x, double y) const override;
    bool shapeHit(double x, double y) const override;

private:
    Ref<DisplayObject> up_, over_, down_, hit_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool useHandCursor_ = true;
};

}  // namespace rt
