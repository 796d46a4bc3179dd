#include "game/module/navigate/NavigateBtnScene.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::navigate {

namespace {
struct SceneState : rt::Object {
    std::uint32_t region_id = 0;
};
}  // namespace

std::uint32_t& NavigateBtnScene::region_id() {
    return rt::Singletons::instance<SceneState>([] { return rt::make<SceneState>(); })->region_id;
}

}  // namespace game::module::navigate
