#pragma once
// The launcher's Facebook login. start (after the enter movie) initialises the extension with
// FacebookConfig::APP_ID and listens on "AppMain" for "facebook_loginbtn_click" (the server
// panel's Facebook button) and "login_out" (closes the session, errors swallowed).
//
// A click: "save_Servre" is posted ("save_Servre_complete" answers within it) with the debug
// message "onLoginButtonClicked", then the login of FacebookSession. The "me" reply's id goes
// to FacebookConfig::facebook_id (the reply to facebookData) and the session id is asked of the
// chosen server's fbURL + "&id=…&tmp=…&deviceID=…&fuid=…&os=…&ver=…" (GET, each value
// percent-encoded, in that order). Its reply, JSON with a non-empty "sid", sets
// AppConfig::appSid and dispatches LOGIN_COMPLETE on this object; a reply that is not JSON or
// has no usable sid sends "fid获取sid解析服务器数据出错:" + the error + "\n" and completes
// nothing; a transport failure sends "errorHandler:" + the event + "\n" + its text. The loading
// clip is hidden in every case. The session id is never logged.
#include <vector>

#include "app/FacebookSession.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace app {

class FacebookManager : public FacebookSession, public rt::Singleton<FacebookManager> {
    RT_CLASS(FacebookManager, FacebookSession)
public:
    static constexpr const char16_t* LOGIN_COMPLETE = u"login_complete";

    explicit FacebookManager(Token);
    ~FacebookManager() override;

    // The stage is not used.
    void start(const rt::Ref<rt::Stage>& stage);

    // The session id request's address for the Facebook id at the client time.
    static rt::String sidAddress(const rt::String& fbURL, const rt::String& facebookId, double time);

protected:
    void onGraphReply(const rt::Value& reply) override;

private:
    void onLoginButtonClicked(rt::Event& e);
    void onSaveServerComplete(rt::Event& e);
    void onLoginOut(rt::Event& e);
    void requestSid();
    void onSidReply(const rt::Ref<rt::URLLoader>& loader);
    void onSidError(const rt::Ref<rt::URLLoader>& loader, rt::Event& e);
    void forget(const rt::Ref<rt::URLLoader>& loader);

    std::vector<rt::Ref<rt::URLLoader>> loaders_;
    rt::Connections saveListener_;
    rt::Connections listeners_;
};

}  // namespace app
