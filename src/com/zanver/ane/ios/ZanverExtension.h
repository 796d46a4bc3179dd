#pragma once
// The script side of the publisher's account and payment extension on iOS. The bridge finds
// this class by its name, "com.zanver.ane.ios::ZanverExtension", at every call, and calls its
// static instance(). Each operation is one call of the same name on the extension context
// EXT_ID; every status event of the context is posted, uninterpreted, as
// MvcEvent("ZANVER_ANE", {event: code, data: level}) on "ANE" (the session id itself is the
// level of "zanverSignInComplete").
//
// instance() makes the one object on first use; without the extension (no stand-in for
// EXT_ID, as on this desktop) it fails with "ane is not supported on this platform." and keeps
// nothing.
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace com::zanver::ane::ios {

class ZanverExtension : public rt::Object, public rt::Singleton<ZanverExtension> {
    RT_CLASS(ZanverExtension, rt::Object)
public:
    static constexpr const char16_t* EXT_ID = u"com.zanver.ane.ios.PassportAne";
    static constexpr const char16_t* CLASS_NAME = u"com.zanver.ane.ios::ZanverExtension";

    static const rt::Ref<ZanverExtension>& instance() { return getInstance(); }

    explicit ZanverExtension(Token);

    void setAppInfo(const rt::String& appID, const rt::String& appKey, const rt::String& fuid,
                    const rt::Ref<rt::BitmapData>& logo);
    void signIn();
    void signOut();
    void pay(const rt::String& serverID, std::uint32_t roleLevel, const rt::String& mark);
    void sendBug(const rt::String& serverID, const rt::String& nickName, const rt::String& version);
    void setFacebookUserID(const rt::String& userID);

    rt::Ref<rt::ExtensionContext> extContext;

private:
    void onStatus(rt::StatusEvent& e);

    rt::Connections _contextListeners;  // on extContext
};

}  // namespace com::zanver::ane::ios
