/*
 * Walks the display tree depth first: GView::layout recurses into children that are views, then
 * GBox::layout sets its visible children along one axis from a running offset.
 */
#include "rt/kit/GBox.h"

namespace rt::kit {

RT_DEFINE_CLASS(GView, "ghostcat.display.GView") { c.var(u"boxWidth", &GView::boxWidth); }
RT_DEFINE_CLASS(GBox, "ghostcat.ui.containers.GBox") { c.var(u"gap", &GBox::gap); }
RT_DEFINE_CLASS(GVBox, "ghostcat.ui.containers.GVBox") {}
RT_DEFINE_CLASS(GHBox, "ghostcat.ui.containers.GHBox") {}

void GView::layout() {
    for (std::int32_t i = 0; i < numChildren(); ++i)
        if (auto view = as<GView>(getChildAt(i))) view->layout();
}

void GBox::layout() {
    GView::layout();
    double at = 0;
    for (std::int32_t i = 0; i < numChildren(); ++i) {
        auto child = getChildAt(i);
        if (!child || !child->visible()) continue;
        if (horizontal_) {
            // With a gap of 5, children 20 and 30 wide land at 0 and 25.
            child->setX(at);
            at += child->width() + gap;
        } else {
            child->setY(at);
            at += child->height() + gap;
        }
    }
}

}  // namespace rt::kit
