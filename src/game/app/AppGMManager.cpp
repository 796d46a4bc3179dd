#include "game/app/AppGMManager.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/ErrorEvent.h"

namespace game::app {

using game::common::AppConfig;
using game::common::CommonNew;

RT_DEFINE_CLASS(AppGMManager, "game.app.AppGMManager") {}

AppGMManager::AppGMManager(Token) {}

rt::String AppGMManager::deviceDescription() {
    return u"system=" + AppConfig::system() + u"|fbl=" + AppConfig::fbl() + u"|deviceID=" + AppConfig::DEVICE_ID() +
           u"|fuid=" + CommonNew::FUID() + u"|os=" + AppConfig::os() + u"|cpu=" + AppConfig::CPU_FREQ() + u"|memory=" +
           AppConfig::ANDROID_MEMORY() + u"|ver=" + AppConfig::APP_INSIDE_VERSION_NUMBER();
}

rt::String AppGMManager::pageAddress(const rt::String& debugURL, const rt::String& nickname) {
    return debugURL + param(u"nickname", nickname.isNull() ? rt::String(u"") : nickname) +
           param(u"ios", deviceDescription()) + param(u"time", timeText());
}

void AppGMManager::gmClick(const rt::Ref<rt::Stage>& stage) {
    auto vo = server(u"gmclick");
    if (!vo) return;
    open(
        stage, vo->debugURL,
        [&] { return pageAddress(vo->debugURL, game::model::MainModelLocator::getInstance()->roleNickname()); }, u"gmclick");
}

void AppGMManager::onError(rt::ErrorEvent& e) {
    AppWebPageManager::onError(e);
    post(u"AppDebug", u"gmclick error:" + e.toString());
}

}  // namespace game::app
