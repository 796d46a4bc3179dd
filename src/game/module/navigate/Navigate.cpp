#include "game/module/navigate/Navigate.h"

#include "game/common/Common.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(Navigate, "game.module.navigate.Navigate") { c.implements<INavigate>().staticInstance(); }

Navigate::Navigate(Token) { setName(u"navigate"); }

Navigate::~Navigate() = default;

void Navigate::startup() {
    const auto& world = world::WorldManager::getInstance();
    if (world->parent().get() != this) {
        world->setName(u"worldManager");
        addChildAt(world, 0);
    }
    // Before any harbour list was asked for, the chart shows the fleet's sea.
    if (auto& region = NavigateBtnScene::region_id(); region == 0) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto harbor = main ? main->harbor() : nullptr;
        region = harbor && harbor->region_id != 0 ? harbor->region_id : common::Common::MEDITERRANEAN_REGION_ID;
    }
    world->initMapHandler();
    if (_isBig) world->showCurrentHarbor(1);
    else if (world->isZoomIn()) world->zoomOut(_showTime);
}

void Navigate::reset() {
    if (const auto world = world::WorldManager::existing()) world->clear();
}

}  // namespace game::module::navigate
