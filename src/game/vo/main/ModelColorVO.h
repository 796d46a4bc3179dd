#pragma once
// The colours of a control when disabled, normal and under the pointer, as numbers and texts.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::main {

class ModelColorVO : public rt::Object {
    RT_CLASS(ModelColorVO, rt::Object)
public:
    std::uint32_t disabledColor = 0;
    rt::String disabledColorStr;
    rt::String mouseColorStr;
    rt::String normalColorStr;
    std::uint32_t normalColor = 0;
    std::uint32_t mouseColor = 0;
};

}  // namespace game::vo::main
