#pragma once
// A hover look on one interactive display object: brighten (and optionally grey or glow) while
// the pointer is over it (ROLL_OVER), restore when it leaves (ROLL_OUT), or a fixed glow while
// selected. The flags may change at any time; each pointer event reads them.
//
//   game::effects::InteractiveEffect::attach(button)->overGlow2 = true;
//
// The effect lives as long as its target holds its listeners (the owner need not keep it); it
// holds its target weakly, so a target that goes takes its effect along. clear detaches it
// (filters emptied, colour transform reset), reborn attaches it again, selected(true) detaches
// it with the glow applied until selected(false).
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::effects {

class InteractiveEffect : public rt::Object {
    RT_CLASS(InteractiveEffect, rt::Object)
    struct Key {
        explicit Key() = default;
    };

public:
    // Decorates target (listening for the pointer on it); null for a null target.
    static rt::Ref<InteractiveEffect> attach(const rt::Ref<rt::InteractiveObject>& target);
    InteractiveEffect(Key, const rt::Ref<rt::InteractiveObject>& target);

    bool overGlow = true;   // COLOR_TRANSFORM while over
    bool upGlow = false;    // COLOR_TRANSFORM while away
    bool upGlow2 = false;   // GLOW_FILTER while away
    bool overGlow2 = false;  // GLOW_FILTER while over
    bool overGray = false;  // GRAY_FILTER while over
    bool upGray = false;    // GRAY_FILTER while away

    virtual void reborn();
    virtual void clear();
    virtual void selected(bool value);

private:
    void mouseOverHandler(rt::Event& e);
    void mouseOutHandler(rt::Event& e);
    void look(bool gray, bool glow, bool bright);

    std::weak_ptr<rt::Object> _target;
};

}  // namespace game::effects
