#include "game/app/AppLoaderPanelManager.h"

#include "rt/Array.h"
#include "rt/Stage.h"

namespace game::app {

RT_DEFINE_CLASS(AppLoaderPanelManager, "game.app.AppLoaderPanelManager") {}

AppLoaderPanelManager::AppLoaderPanelManager(Token) {}

void AppLoaderPanelManager::loaderFileWithArray(const rt::Ref<rt::Array>&, const rt::Ref<rt::Stage>&) {}

}  // namespace game::app
