#include "game/app/AppRepasswordManager.h"

#include "game/app/StageWebPanel.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/ErrorEvent.h"

namespace game::app {

RT_DEFINE_CLASS(AppRepasswordManager, "game.app.AppRepasswordManager") {}

AppRepasswordManager::AppRepasswordManager(Token) : _backKey(rt::String(KEY) + u"?fwq") {}

rt::String AppRepasswordManager::pageAddress(const rt::String& repasswordURL) {
    return repasswordURL + u"?" + param(u"backurl", KEY) + param(u"time", timeText());
}

void AppRepasswordManager::startRepassword(const rt::Ref<rt::Stage>& stage) {
    auto vo = server(u"repassword");
    if (!vo) return;
    open(stage, vo->repasswordURL, [&] { return pageAddress(vo->repasswordURL); }, u"repassword");
}

void AppRepasswordManager::check(const rt::String& address) {
    if (address.contains(_backKey) && _stageWebPanel) _stageWebPanel->hidePanel();
}

void AppRepasswordManager::onError(rt::ErrorEvent& e) {
    AppWebPageManager::onError(e);
    post(u"AppDebug", u"logining error:" + e.toString());
}

}  // namespace game::app
