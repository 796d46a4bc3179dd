#pragma once
// The passport SDK's Facebook login: start(facebookID, complete) keeps complete, initialises
// the extension with that application id and logs in (FacebookSession) at once; the "me"
// reply's id goes to facebook_id() (the reply to facebookData() and its text to the log) and
// to complete. A failed session shows the loading clip (as the passport SDK's screens expect).
// loginoutFacebook closes an open session and clears the token; errors are swallowed.
#include <functional>

#include "app/FacebookSession.h"
#include "rt/Singleton.h"

namespace app {

class FacebookManagerNew : public FacebookSession, public rt::Singleton<FacebookManagerNew> {
    RT_CLASS(FacebookManagerNew, FacebookSession)
public:
    using Complete = std::function<void(const rt::String& facebookId)>;

    explicit FacebookManagerNew(Token);

    void start(const rt::String& facebookID, Complete complete);
    void loginoutFacebook();

    static rt::String& facebook_id();
    static rt::Value& facebookData();
    // The permissions a session asks for: none beyond the login's own.
    const std::vector<rt::String> PERMISSIONS;

protected:
    void onGraphReply(const rt::Value& reply) override;

private:
    Complete _complete;
};

}  // namespace app
