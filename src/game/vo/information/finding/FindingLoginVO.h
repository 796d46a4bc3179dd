#pragma once
// One miracle category as the login information lists it: its title (the key its classes are
// filed under, shown on its button) and the number of its classes.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::information::finding {

class FindingLoginVO : public rt::Object {
    RT_CLASS(FindingLoginVO, rt::Object)
public:
    std::uint32_t total = 0;
    rt::String title = rt::String::empty();

    // A new FindingLoginVO from one element of "finding_categories" (members copied by name).
    static rt::Ref<FindingLoginVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::finding
