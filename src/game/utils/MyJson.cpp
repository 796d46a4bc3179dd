/*
 * Passes parsing and writing straight to rt::JSON; the strict flag has no effect.
 */
#include "game/utils/MyJson.h"

#include "rt/JSON.h"

namespace game::utils {

rt::Value MyJson::parse(const rt::String& s, bool /*strict*/) { return rt::JSON::parse(s); }

rt::String MyJson::stringify(const rt::Value& o) { return rt::JSON::stringify(o); }

}  // namespace game::utils
