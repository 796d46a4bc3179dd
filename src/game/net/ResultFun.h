#pragma once
// The result function of a request: called once with the success flag, the decoded reply and
// the reply text when the request's reply has been applied.
#include <functional>

#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::net {

using ResultFun = std::function<void(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& text)>;

}  // namespace game::net
