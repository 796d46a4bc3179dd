#pragma once
// The steps both Facebook logins take (FacebookManager for the launcher, FacebookManagerNew for
// the passport SDK), over the Facebook extension (app/ane/FacebookExtension.h):
//
//   login        the loading clip shown; "isFacebookSessionOpen|" + true/false; an open
//                session goes straight to the "me" request, else a session is opened with the
//                permissions
//   session      status = "Cancelled." (cancelled) or "Error : " + the error text ("null" when
//                there is none); "facebookHandel:" + status; success: "Successfully logged
//                in." and the "me" request; failure: "Login failed : " + status and the loading
//                clip hidden (launcher) or shown (passport)
//   "me"         the token extended, requestWithGraphPath("me", {}, "GET"), "Request /me
//                sent. Waiting response..."; a reply: "Request  passport. Waiting
//                response..." and onGraphReply(reply); none: "facebook data error! try
//                again..." and the clip hidden
//
// Messages are launcher debug messages ("AppDebug" on "AppMain"); nothing is written to the
// clipboard. Without the extension on this device a login answers "Facebook not available".
#include <vector>

#include "rt/EventDispatcher.h"
#include "rt/Singletons.h"

namespace app {

// The Facebook user of the last successful "me" request of one login (Owner), kept until the
// next one (the registry reset forgets it).
template <class Owner>
struct FacebookUser : rt::Object {
    rt::String facebook_id = u"";
    rt::Value facebookData = rt::null;
    static FacebookUser& of() {
        return *rt::Singletons::instance<FacebookUser>([] { return rt::make<FacebookUser>(); });
    }
};

class FacebookSession : public rt::EventDispatcher {
    RT_CLASS(FacebookSession, rt::EventDispatcher)
public:
    // Whether the extension reports an open session; an exception gives false and
    // "isFacebookSessionOpen error|" + the error.
    bool isSessionOpen();

protected:
    explicit FacebookSession(bool showInitOnFailure) : showInitOnFailure_(showInitOnFailure) {}
    // Initialises the extension with the application id (no URL scheme suffix) and its
    // logging; false (and nothing done) without the extension.
    bool initExtension(const rt::String& appID);
    void login(const std::vector<rt::String>& permissions);
    // Closes the session and clears the token; any exception is swallowed.
    void closeSession();
    virtual void onGraphReply(const rt::Value& reply) = 0;
    static void debug(const rt::String& message);

private:
    void onSession(bool success, bool userCancelled, const rt::String& error);
    void requestMe();

    bool showInitOnFailure_;
};

}  // namespace app
