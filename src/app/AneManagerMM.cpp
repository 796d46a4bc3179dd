#include "app/AneManagerMM.h"

#include <exception>

#include "app/SdkSettings.h"
#include "com/zanver/ane/mm/AneMM.h"
#include "com/zanver/ane/mm/contexts/MMContext.h"
#include "game/app/AppPayManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"

namespace app {

using com::zanver::ane::mm::AneMM;
using game::common::AppConfig;
using game::mvc::control::MvcEvent;
using game::utils::Log;

RT_DEFINE_CLASS(AneManagerMM, "app.AneManagerMM") {}

rt::String AneManagerMM::APP_ID() { return game::app::AppPayManager::settings().mmAppId; }
rt::String AneManagerMM::APP_KEY() { return SdkSettings::get(u"MM_APP_KEY"); }

AneManagerMM::AneManagerMM(Token) : ChannelBridge(u"MM") { init(); }

void AneManagerMM::init() {
    listen(u"ANE", u"MM_PAY", &AneManagerMM::onMMPayComplete);
    listen(u"ANE", u"MM_INIT_COMPLETE", &AneManagerMM::onInitComplete);
    game::common::AppManager::getInstance()->addMMOrderEvent(listeners_, [this](rt::Event& e) { mmOrder(e); });
}

void AneManagerMM::initSDK() {
    if (AppConfig::system() == rt::String(AppConfig::IOS)) return sdkMissing(u"the other platform");
    try {
        AneMM::mmContext()->init(APP_ID(), APP_KEY());
    } catch (const std::exception& e) {
        return sdkMissing(Log::text(e));
    }
    Log::print(this, u"initMM_SDK");
}

void AneManagerMM::onInitComplete(rt::Event&) { initSDKComplete(); }

void AneManagerMM::mmOrder(rt::Event& e) {
    if (unavailable()) return;
    const rt::Value& data = static_cast<MvcEvent&>(e).data;
    AneMM::mmContext()->order(rt::toString(rt::getProperty(data, u"payCode")));
}

void AneManagerMM::onMMPayComplete(rt::Event& e) { game::app::AppPayManager::getInstance()->onMMPayComplete(e); }

}  // namespace app
