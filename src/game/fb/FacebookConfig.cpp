#include "game/fb/FacebookConfig.h"

#include "app/SdkSettings.h"
#include "rt/Singletons.h"

namespace game::fb {

namespace {
struct State {
    rt::String facebook_id = u"";
    rt::Value facebookData = rt::null;
};
const rt::Ref<State>& state() { return rt::Singletons::instance<State>([] { return rt::make<State>(); }); }
}  // namespace

rt::String& FacebookConfig::facebook_id() { return state()->facebook_id; }
rt::Value& FacebookConfig::facebookData() { return state()->facebookData; }
rt::String FacebookConfig::APP_ID() { return ::app::SdkSettings::get(u"FACEBOOK_APP_ID"); }

const std::vector<rt::String>& FacebookConfig::PERMISSIONS() {
    static const std::vector<rt::String> kNone;
    return kNone;
}

}  // namespace game::fb
