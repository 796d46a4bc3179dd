#pragma once
// Layout boxes: a plain view (GView) and boxes that place their children one after another in
// child order, down (GVBox) or across (GHBox). An invisible child takes no room. layout() lays
// out the nested views first, so one call on the outermost view settles the whole tree.
//
//   auto line = rt::make<kit::GHBox>();
//   line->addChild(icon); line->addChild(price);
//   line->layout();                          // price at icon's right edge + gap
#include "rt/Sprite.h"

namespace rt::kit {

class GView : public Sprite {
    RT_CLASS(GView, Sprite)
public:
    GView() = default;
    // Lays out every nested view (in child order); a plain view moves nothing itself.
    virtual void layout();
    // The width the view was given (0: none); the owner reads it for alignment.
    double boxWidth = 0;
};

class GBox : public GView {
    RT_CLASS(GBox, GView)
public:
    explicit GBox(bool horizontal = false, double gap = 0) : horizontal_(horizontal), gap(gap) {}
    void layout() override;

private:
    bool horizontal_;

public:
    double gap;
};

class GVBox : public GBox {
    RT_CLASS(GVBox, GBox)
public:
    explicit GVBox(double gap = 0) : GBox(false, gap) {}
};

class GHBox : public GBox {
    RT_CLASS(GHBox, GBox)
public:
    explicit GHBox(double gap = 0) : GBox(true, gap) {}
};

}  // namespace rt::kit
