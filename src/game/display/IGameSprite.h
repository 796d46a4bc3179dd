#pragma once
// What the UI manager and other callers may do with any view without knowing its class: show
// and hide it with its effects, set their durations and the removal from the parent while
// hidden, and read and write its opacity and visibility (alpha and visible keep the display
// object's own names, so a display object subclass provides them by forwarding).
#include "rt/Reflection.h"

namespace game::display {

class IGameSprite {
    RT_INTERFACE(IGameSprite)
public:
    virtual ~IGameSprite() = default;

    virtual void hide() = 0;
    virtual void show() = 0;
    // Seconds of the hide effect.
    virtual double hideEffDuration() const = 0;
    // The view counts as shown (from the start of show until the start of hide).
    virtual bool isShow() const = 0;
    virtual void showEffDuration(double value) = 0;
    // Whether the view takes itself off its parent while hidden.
    virtual void isAutoRemove(bool value) = 0;
    // Seconds of the show effect.
    virtual double showEffDuration() const = 0;
    virtual bool isAutoRemove() const = 0;
    virtual void hideEffDuration(double value) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double value) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool value) = 0;
    // The closing of windows and panels: the shrink into the click point (web build), then hide.
    virtual void hideMovie() = 0;
};

}  // namespace game::display
