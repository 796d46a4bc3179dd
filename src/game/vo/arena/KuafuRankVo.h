#pragma once
// One entry of the cross-server contest history (ranking or voting). Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::arena {

class KuafuRankVo : public rt::Object {
    RT_CLASS(KuafuRankVo, rt::Object)
public:
    // A new KuafuRankVo copied by name from one reply object.
    static rt::Ref<KuafuRankVo> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::arena
