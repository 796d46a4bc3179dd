#pragma once
// The carrier billing bridge (channel "mm"): no login of its own. initSDK starts the billing SDK
// with the MM application id (the launcher payment's setting) and key (app::SdkSettings
// "MM_APP_KEY"); "MM_INIT_COMPLETE" on "ANE" is SDK_INIT_COMPLETE. "mm_order" {payCode} orders
// the pay code unchanged (also while the SDK is still starting); "MM_PAY" on "ANE" goes
// unchanged to AppPayManager::onMMPayComplete. On iOS, and where the billing context cannot be
// made (no extension on this device), the missing-SDK road applies (ChannelBridge).
#include "app/ChannelBridge.h"
#include "rt/Singleton.h"

namespace app {

class AneManagerMM : public ChannelBridge, public rt::Singleton<AneManagerMM> {
    RT_CLASS(AneManagerMM, ChannelBridge)
public:
    static rt::String APP_ID();
    static rt::String APP_KEY();

    explicit AneManagerMM(Token);

    virtual void initSDK();

private:
    void init();
    void onInitComplete(rt::Event& e);
    void onMMPayComplete(rt::Event& e);
    void mmOrder(rt::Event& e);
};

}  // namespace app
