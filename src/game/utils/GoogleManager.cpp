#include "game/utils/GoogleManager.h"

namespace game::utils {

RT_DEFINE_CLASS(GoogleManager, "game.utils.GoogleManager") {}

GoogleManager::GoogleManager(Token) {}

void GoogleManager::sendNewBieStep(const rt::String& step) { _newBieSteps.push_back(step); }

void GoogleManager::sendLoadResError(const rt::String& name) { _loadResErrors.push_back(name); }

void GoogleManager::addCheckTimeData(double gap, double responseDateTime) {
    _lastCheckTimeData = CheckTimeData{gap, responseDateTime};
    ++_checkTimeDataCount;
}

}  // namespace game::utils
