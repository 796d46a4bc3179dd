#pragma once
// The Facebook login's constants and the launcher bridge's shared state (all static). The
// game's Facebook application id is a setting (app::SdkSettings "FACEBOOK_APP_ID").
#include <vector>

#include "rt/Value.h"

namespace game::fb {

class FacebookConfig {
public:
    // The Facebook user id of the last successful graph request; "" at start.
    static rt::String& facebook_id();
    // The whole reply of that request; null at start.
    static rt::Value& facebookData();
    // The game's Facebook application id (15 digits).
    static rt::String APP_ID();
    // The permissions a session asks for: none beyond what the login itself needs (the client
    // never publishes to Facebook).
    static const std::vector<rt::String>& PERMISSIONS();

    static constexpr const char16_t* SHOW_FB_BTN = u"show_fb_btn";
    static constexpr const char16_t* FACEBOOK_LOGINBTN_CLICK = u"facebook_loginbtn_click";
    static constexpr const char16_t* SAVE_SERVER = u"save_Servre";
    static constexpr const char16_t* SAVE_SERVER_COMPLETE = u"save_Servre_complete";
    static constexpr const char16_t* LOGIN_OUT = u"login_out";
};

}  // namespace game::fb
