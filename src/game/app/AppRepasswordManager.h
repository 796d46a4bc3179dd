#pragma once
// The password change page of the chosen server (repasswordURL + "?&backurl=W_Y_B&time=…", the
// values percent-encoded) in the manager's web panel; the page closes itself once its address
// carries the return marker "W_Y_B?fwq". Its load errors are posted as "logining error:" lines.
#include "game/app/AppWebPageManager.h"
#include "rt/Singleton.h"

namespace game::app {

class AppRepasswordManager : public AppWebPageManager, public rt::Singleton<AppRepasswordManager> {
    RT_CLASS(AppRepasswordManager, AppWebPageManager)
public:
    static constexpr const char16_t* REPASSWORD = u"repassword";
    static constexpr const char16_t* KEY = u"W_Y_B";

    explicit AppRepasswordManager(Token);

    void startRepassword(const rt::Ref<rt::Stage>& stage);
    // The page's address for the server's repasswordURL.
    static rt::String pageAddress(const rt::String& repasswordURL);

private:
    void check(const rt::String& address) override;
    void onError(rt::ErrorEvent& e) override;

    rt::String _backKey;
};

}  // namespace game::app
