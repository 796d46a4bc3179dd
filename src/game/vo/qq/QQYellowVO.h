#pragma once
// The links of the platform's membership pages.
#include "rt/Reflection.h"

namespace game::vo::qq {

class QQYellowVO : public rt::Object {
    RT_CLASS(QQYellowVO, rt::Object)
public:
    rt::String url = u"", year_url = u"";  // the membership page and the yearly membership's

    static rt::Ref<QQYellowVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::qq
