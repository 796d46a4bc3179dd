// The harbour war scene's opener, registered with the UI manager's opener table.
#include "game/module/war/WarOpener.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/war/IWar.h"
#include "game/common/OpenerCall.h"

namespace game::module::war {

namespace {

using common::UIManager;

// A static object, so the row is built during static initialisation, before any call to showWar.
// Its key must stay the same as the one showWar passes, and both the scene and the skip rule must
// name the same scene.
const UIManager::Opener warOpener{UIManager::OpenerRow{
    .key = u"war",
    .libraries = {{u"warView", u"0020172"}, {u"war", u"0020173"}},
    .className = common::Constants::MN_WAR,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::WAR,
    .slot = UIManager::slot(&UIManager::Modules::war),
    .skip = UIManager::skipInScene(common::SceneName::WAR),
}};

}  // namespace

void showWar() { common::opener::show("showWar", u"war"); }

}  // namespace game::module::war
