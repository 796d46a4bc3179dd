#pragma once
// The parsed arguments of a followed task text link.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::task {

class DictGuideConfigVO : public rt::Object {
    RT_CLASS(DictGuideConfigVO, rt::Object)
public:
    rt::String id = rt::String::empty();
    rt::String scene = rt::String::empty();
    rt::String tab = rt::String::empty();
    rt::String storyId = rt::String::empty();
    rt::String fortId = rt::String::empty();
    rt::String harborId = rt::String::empty();
    rt::String key = rt::String::empty();
    std::uint32_t skillId = 0;
};

}  // namespace game::vo::task
