#pragma once
// The player's sign-up state in the cross-server contest, from the reply of "kuafu/get":
//
//   main->interServerSignUpSimpleVO = KuaFuGetSignupVo::getInstanceByObject(reply);
//
// The reply's members are copied by name; token_price and tokens then come from
// cd.kuafu_resign when the reply has a cd, and formation_ships stays an empty list when the
// reply has none.
#include <cstdint>

#include "rt/Array.h"
#include "rt/Reflection.h"

namespace game::vo::kuafu {

class KuaFuGetSignupVo : public rt::Object {
    RT_CLASS(KuaFuGetSignupVo, rt::Object)
public:
    KuaFuGetSignupVo();

    // Gold charged for signing up.
    std::int32_t signup_golds = 0;
    // Copied from the reply; not read by the client.
    std::int32_t refresh_golds = 0;
    // Lowest role level allowed to sign up.
    std::int32_t require_level = 0;
    bool is_signup = false;
    // Id of the registered formation.
    std::int32_t formation_id = 0;
    // Gold price of one token of the re-registration, and the tokens the player holds.
    std::int32_t token_price = 0;
    std::int32_t tokens = 0;
    // The registered formation's ships as the reply's objects.
    rt::Ref<rt::Array> formation_ships;

    static rt::Ref<KuaFuGetSignupVo> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::kuafu
