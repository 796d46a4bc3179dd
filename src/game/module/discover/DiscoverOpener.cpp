// The discovery scene's opener, registered with the UI manager's opener table.
#include "game/module/discover/DiscoverOpener.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/discover/IDiscover.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::discover {

namespace {

using common::UIManager;

const UIManager::Opener discoverOpener{UIManager::OpenerRow{
    .key = u"discover",
    .libraries = {{u"mainHarborView", u"0020118"},
                  {u"mainHarbor", u"0020117"},
                  {u"discoverView", u"0020120"},
                  {u"discover", u"0020119"},
                  // The map is the world map land's picture, as the sea chart's and the route map's.
                  {u"worldMapView", nullptr}},
    .className = common::Constants::MN_DISCOVER,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::DISCOVER,
    .slot = UIManager::slot(&UIManager::Modules::discover),
    // In the scene: its panel refreshed, the arguments untouched.
    .skip =
        [](UIManager& m) {
            if (!UIManager::inScene(common::SceneName::DISCOVER)) return false;
            if (m.modules().discover) m.modules().discover->setPanelShow();
            return true;
        },
    .before =
        [](UIManager&, const rt::Ref<rt::Object>& discover, const rt::Value& args) {
            rt::as<module::discover::IDiscover>(discover)->initShowMapWindow(
                rt::toBoolean(rt::getProperty(args, u"showMap")));
        },
}};

}  // namespace

void showDiscover(bool showMap) {
    common::opener::show("showDiscover", u"discover", common::opener::field(u"showMap", showMap));
}

}  // namespace game::module::discover
