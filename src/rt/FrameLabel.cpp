/*
 * Exposes a frame label's name and number to reflection as getters.
 */
#include "rt/FrameLabel.h"

namespace rt {

RT_DEFINE_CLASS(FrameLabel, "flash.display.FrameLabel") {
    c.getter(u"name", &FrameLabel::name).getter(u"frame", &FrameLabel::frame);
}

}  // namespace rt
