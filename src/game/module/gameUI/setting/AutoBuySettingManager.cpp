#include "game/module/gameUI/setting/AutoBuySettingManager.h"

#include "game/common/Common.h"
#include "game/utils/SharedObjectManager.h"

namespace game::module::gameUI::setting {

RT_DEFINE_CLASS(AutoBuySettingManager, "game.module.gameUI.setting.AutoBuySettingManager") {}

using common::Common;
using utils::SharedObjectManager;

AutoBuySettingManager::AutoBuySettingManager(Token) {}

bool AutoBuySettingManager::getAutoSetting(const rt::String& key, const rt::String& type) {
    return rt::toBoolean(SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), MODULE, key + u"_" + type));
}

void AutoBuySettingManager::setAutoSetting(const rt::String& key, const rt::String& type, bool value) {
    SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), MODULE, key + u"_" + type, rt::Value(value));
}

}  // namespace game::module::gameUI::setting
