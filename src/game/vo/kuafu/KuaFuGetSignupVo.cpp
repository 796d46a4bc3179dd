/*
 * Turns a signup reply into a value object: top-level members are copied by name, then the token
 * figures are pulled up from a nested member.
 */
#include "game/vo/kuafu/KuaFuGetSignupVo.h"

#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::vo::kuafu {

RT_DEFINE_CLASS(KuaFuGetSignupVo, "game.vo.kuafu.KuaFuGetSignupVo") {
    c.var(u"signup_golds", &KuaFuGetSignupVo::signup_golds)
        .var(u"refresh_golds", &KuaFuGetSignupVo::refresh_golds)
        .var(u"require_level", &KuaFuGetSignupVo::require_level)
        .var(u"is_signup", &KuaFuGetSignupVo::is_signup)
        .var(u"formation_id", &KuaFuGetSignupVo::formation_id)
        .var(u"token_price", &KuaFuGetSignupVo::token_price)
        .var(u"tokens", &KuaFuGetSignupVo::tokens)
        .var(u"formation_ships", &KuaFuGetSignupVo::formation_ships)
        .constructible();
}

// The list exists from the start, so a reply without formation_ships still leaves an array to
// walk.
KuaFuGetSignupVo::KuaFuGetSignupVo() : formation_ships(rt::make<rt::Array>()) {}

rt::Ref<KuaFuGetSignupVo> KuaFuGetSignupVo::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<KuaFuGetSignupVo>();
    VOUtil::copyRow(*vo, object);
    const rt::Value cd = VOUtil::member(object, u"cd");
    // Without cd, token_price and tokens keep what the copy left in them.
    if (!cd.isNullish()) {
        // For cd {kuafu_resign: {token_price: 5, tokens: 2}} the object ends with token_price 5
        // and tokens 2, whatever the top level held.
        const rt::Value resign = VOUtil::member(cd, u"kuafu_resign");
        vo->token_price = rt::toInt32(VOUtil::member(resign, u"token_price"));
        vo->tokens = rt::toInt32(VOUtil::member(resign, u"tokens"));
    }
    // A copy that did not take (no list) leaves the empty list.
    if (!vo->formation_ships) vo->formation_ships = rt::make<rt::Array>();
    return vo;
}

}  // namespace game::vo::kuafu
