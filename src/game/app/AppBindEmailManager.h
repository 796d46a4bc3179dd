#pragma once
// The e-mail binding page of the chosen server (setEmailURL as it stands) in the manager's web
// panel. An address carrying "emailapp=" names the bound address: its query value (cut at "&"
// or "#", percent-decoded) goes to CommonNew::email when it has the form local@domain; the
// panel stays until its close button.
#include "game/app/AppWebPageManager.h"
#include "rt/Singleton.h"

namespace game::app {

class AppBindEmailManager : public AppWebPageManager, public rt::Singleton<AppBindEmailManager> {
    RT_CLASS(AppBindEmailManager, AppWebPageManager)
public:
    static constexpr const char16_t* BACK_KEY = u"emailapp=";

    explicit AppBindEmailManager(Token);

    void gotoBindEmail(const rt::Ref<rt::Stage>& stage);
    // The bound address an address names ("" when none, or not of the form local@domain).
    static rt::String boundEmailOf(const rt::String& address);

private:
    void check(const rt::String& address) override;

    rt::String _backKey = BACK_KEY;
};

}  // namespace game::app
