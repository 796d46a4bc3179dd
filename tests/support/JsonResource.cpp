/*
 * Answers JSON lookups from an in-memory map and installs itself as the shared resource; reading
 * leaves the entry in place, whatever the delete flag says.
 */
#include "support/JsonResource.h"

#include "game/common/CommonNew.h"

namespace testsupport {

RT_DEFINE_CLASS(JsonResource, "testsupport.JsonResource") {}

rt::Ref<JsonResource> JsonResource::install() {
    auto res = rt::make<JsonResource>();
    game::common::CommonNew::res() = res;
    return res;
}

rt::Value JsonResource::getJson(const rt::String& name, bool) {
    auto it = json.find(name);
    return it != json.end() ? it->second : rt::Value(rt::null);
}

}  // namespace testsupport
