#pragma once
// A tip text split into its kind and its message: "3@@text" gives kind 3 and "text"; a text
// without "@@" is kind 0 with the whole text as message.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::common {

class TipResultVO : public rt::Object {
    RT_CLASS(TipResultVO, rt::Object)
public:
    static constexpr const char16_t* GAP = u"@@";

    std::uint32_t type = 0;
    rt::String msg;

    explicit TipResultVO(const rt::String& value = u"");
};

}  // namespace game::vo::common
