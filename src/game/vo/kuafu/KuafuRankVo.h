#pragma once
// One contestant of the cross-server contest's champions' history or guess history, keyed by
// user_id (empty by default).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::kuafu {

class KuafuRankVo : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(KuafuRankVo, rt::Object)
public:
    KuafuRankVo();

    // Placing number and military force.
    std::uint32_t rank = 0;
    std::uint32_t force = 0;
    rt::String nickname = rt::String::empty();
    // Portrait id (the views turn it into an image address).
    rt::String header = rt::String::empty();
    // Name of the contestant's server.
    rt::String server = rt::String::empty();
    rt::String user_id = rt::String::empty();

    rt::Value hashMapKey() const override { return rt::Value(user_id); }
    // A new KuafuRankVo copied by name from one reply object.
    static rt::Ref<KuafuRankVo> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::kuafu
