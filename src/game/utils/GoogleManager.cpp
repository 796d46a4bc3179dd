#include "game/utils/GoogleManager.h"

#include "rt/Date.h"

namespace game::utils {

RT_DEFINE_CLASS(GoogleManager, "game.utils.GoogleManager") {}

GoogleManager::GoogleManager(Token) {}

void GoogleManager::sendNewBieStep(const rt::String& step) { _newBieSteps.push_back(step); }

void GoogleManager::sendLoadResError(const rt::String& name) { _loadResErrors.push_back(name); }

void GoogleManager::addCheckTimeData(double gap, double responseDateTime) {
    _lastCheckTimeData = CheckTimeData{gap, responseDateTime};
    ++_checkTimeDataCount;
}

rt::String GoogleManager::getCheckTimeString() const {
    rt::String text = u"客户端与服务器的通讯时间\n（客户端发出不含业务的请求到服务器返回的请求的时间）\n";
    if (_lastCheckTimeData)
        text = text + u"客户端时间:" + rt::make<rt::Date>(_lastCheckTimeData->responseDateTime)->toString() +
               u"__| ping：" + rt::numberToString(_lastCheckTimeData->gap) + u"\n";
    return text;
}

rt::String GoogleManager::getFunctionString() const { return u"异常行为捕获\n============================"; }

}  // namespace game::utils
