#pragma once
// flash.display.FrameLabel: a label and the 1-based frame it marks.
#include <cstdint>

#include "rt/Reflection.h"

namespace rt {

class FrameLabel : public Object {
    RT_CLASS(FrameLabel, Object)
public:
    explicit FrameLabel(const String& name = String::empty(), std::int32_t frame = 1)
        : name_(name), frame_(frame) {}

    const String& name() const { return name_; }
    std::int32_t frame() const { return frame_; }

private:
    String name_;
    std::int32_t frame_;
};

}  // namespace rt
