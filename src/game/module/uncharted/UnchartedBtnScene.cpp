#include "game/module/uncharted/UnchartedBtnScene.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedBtnScene, "game.module.uncharted.UnchartedBtnScene") {}

UnchartedBtnScene::UnchartedBtnScene() = default;
UnchartedBtnScene::~UnchartedBtnScene() = default;

void UnchartedBtnScene::QuitExploreHandle(rt::MouseEvent*) { ++_quits; }

}  // namespace game::module::uncharted
