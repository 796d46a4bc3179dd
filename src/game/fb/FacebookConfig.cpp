/*
 * Gives access to the Facebook login state, which lives in the app layer.
 */
#include "game/fb/FacebookConfig.h"

#include "app/FacebookSession.h"
#include "app/SdkSettings.h"

namespace game::fb {

// Returns a reference, so assigning through it changes the state shared by other callers.
rt::String& FacebookConfig::facebook_id() { return ::app::FacebookUser<FacebookConfig>::of().facebook_id; }
rt::Value& FacebookConfig::facebookData() { return ::app::FacebookUser<FacebookConfig>::of().facebookData; }
rt::String FacebookConfig::APP_ID() { return ::app::SdkSettings::get(u"FACEBOOK_APP_ID"); }

// The function-local static keeps the returned reference valid after the call.
const std::vector<rt::String>& FacebookConfig::PERMISSIONS() {
    static const std::vector<rt::String> kNone;
    return kNone;
}

}  // namespace game::fb
