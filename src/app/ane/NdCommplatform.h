#pragma once
// The script side of the 91 platform SDK (see NativeExtensions.h): each operation one call of
// the same name; every result of the SDK arrives as a StatusEvent dispatched from this object
// (code: the SDK function that reports, level: its result as text).
#include <cstdint>

#include "app/ane/NativeExtensions.h"
#include "rt/Singleton.h"

namespace app::ane {

class NdCommplatform : public NativeExtension, public rt::Singleton<NdCommplatform> {
    RT_CLASS(NdCommplatform, NativeExtension)
public:
    static bool isSupported();
    // Opens the extension's context; the "not supported" Error without it.
    explicit NdCommplatform(Token);

    void ndSetScreenOrientation(int orientation);
    void ndSetRestartWhenSwitchAccount(bool restart);
    void init91SDK(std::uint32_t appId, const rt::String& appKey, int versionCheck);
    void ndLogin();
    int ndUserFeedBack();
    void ndExit();
    int ndUniPayForCoin(const rt::String& orderId, std::int32_t amount, const rt::String& description);
    rt::String ndGetSessionId();
    rt::String ndGetLoginUin();
    rt::String ndGetNickName();
    bool ndIsLogin();
    void ndToolBarShow(int position);
    void ndSetOnPlatformBackground();
    bool ndCheckAppOnForeground();
    void ndPause();
};

}  // namespace app::ane
