#pragma once
// The customer service page of the chosen server: debugURL + "&nickname=" + the role's nickname
// + "&ios=" + the device description + "&time=" + the clock, the values percent-encoded, in the
// manager's web panel until its close button. Its load errors are posted as "gmclick error:"
// lines.
#include "game/app/AppWebPageManager.h"
#include "rt/Singleton.h"

namespace game::app {

class AppGMManager : public AppWebPageManager, public rt::Singleton<AppGMManager> {
    RT_CLASS(AppGMManager, AppWebPageManager)
public:
    explicit AppGMManager(Token);

    void gmClick(const rt::Ref<rt::Stage>& stage);
    // "system=…|fbl=…|deviceID=…|fuid=…|os=…|cpu=…|memory=…|ver=…".
    static rt::String deviceDescription();
    static rt::String pageAddress(const rt::String& debugURL, const rt::String& nickname);

private:
    void onError(rt::ErrorEvent& e) override;
};

}  // namespace game::app
