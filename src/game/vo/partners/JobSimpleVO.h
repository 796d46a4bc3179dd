#pragma once
// One post a partner can hold. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::partners {

class JobSimpleVO : public rt::Object {
    RT_CLASS(JobSimpleVO, rt::Object)
public:
    // A new JobSimpleVO copied by name from one reply object.
    static rt::Ref<JobSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
