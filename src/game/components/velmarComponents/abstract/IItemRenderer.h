#pragma once
// The list's view of one of its renderers: where it stands (x and y keep the display object's
// names), the value it shows (an IHashData, or null), its cell size, its selection and the reset
// the list calls when it takes the renderer away. ItemRendererBase is the implementation.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::components::velmarComponents::abstract {

class IItemRenderer {
    RT_INTERFACE(IItemRenderer)
public:
    virtual ~IItemRenderer() = default;

    virtual void setX(double value) = 0;
    virtual rt::Value data() const = 0;
    virtual void setData(const rt::Value& value) = 0;
    virtual void setY(double value) = 0;
    virtual std::int32_t itemWidth() const = 0;
    virtual void setSelected(bool value) = 0;
    virtual std::int32_t itemHeight() const = 0;
    virtual void reset() = 0;
};

}  // namespace game::components::velmarComponents::abstract
