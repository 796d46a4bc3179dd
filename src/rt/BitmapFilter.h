#pragma once
// flash.filters.BitmapFilter: the base of the filters, kept as data (nothing is drawn).
// Display objects keep copies (clone()).
#include <cstdint>

#include "rt/Object.h"
#include "rt/Reflection.h"

namespace rt {

class BitmapFilter : public Object {
    RT_CLASS(BitmapFilter, Object)
public:
    BitmapFilter() = default;
    virtual Ref<BitmapFilter> clone() const = 0;
};

// Quality levels.
namespace BitmapFilterQuality {
inline constexpr std::int32_t LOW = 1;
inline constexpr std::int32_t MEDIUM = 2;
inline constexpr std::int32_t HIGH = 3;
}  // namespace BitmapFilterQuality

}  // namespace rt
