/*
 * Sends the token to the SDK and turns the answer into a verifier string or an ErrorCode before
 * the caller's function sees it.
 */
#include "app/ane/mobage/Auth.h"

#include "app/ane/mobage/Mobage.h"

namespace app::ane::mobage {

void Auth::authorizeToken(const rt::String& token, std::function<void(const rt::String&)> success,
                          std::function<void(const ErrorCode&)> error) {
    std::function<void(const rt::Value&)> ok;
    // An empty success must leave ok empty: a wrapper around it would pass the dispatcher's test
    // and then throw when called.
    if (success) ok = [success](const rt::Value& v) { success(rt::toString(v)); };
    Mobage::getInstance()->sdk(u"Auth.authorizeToken", {rt::Value(token)}, {ok, Mobage::asError(std::move(error)), {}});
}

}  // namespace app::ane::mobage
