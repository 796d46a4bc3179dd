#include "game/module/navigate/NavigateBtnScene.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/navigate/INavigate.h"
#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateBtnScene, "game.module.navigate.NavigateBtnScene") { c.constructible(); }

namespace {
struct SceneState : rt::Object {
    std::uint32_t region_id = 0;
};
}  // namespace

NavigateBtnScene::NavigateBtnScene() { setName(u"btnScene"); }

std::uint32_t& NavigateBtnScene::region_id() {
    return rt::Singletons::instance<SceneState>([] { return rt::make<SceneState>(); })->region_id;
}

void NavigateBtnScene::initHandler() {
    const auto& ui = common::Common::ui();
    if (const auto chart = ui ? ui->iNavigate() : nullptr) chart->initZoomBtn(region_id());
}

void NavigateBtnScene::show() { setVisible(true); }

void NavigateBtnScene::hide() { setVisible(false); }

}  // namespace game::module::navigate
