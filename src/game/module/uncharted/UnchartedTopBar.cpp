#include "game/module/uncharted/UnchartedTopBar.h"

#include "game/display/GameTextField.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedTopBar, "game.module.uncharted.UnchartedTopBar") {
    c.var(u"unchartedName", &UnchartedTopBar::unchartedName);
}

UnchartedTopBar::UnchartedTopBar() : unchartedName(rt::make<display::GameTextField>()) {
    setName(u"unchartedTopBar");
    unchartedName->setName(u"unchartedName");
    addChild(unchartedName);
}

UnchartedTopBar::~UnchartedTopBar() = default;

void UnchartedTopBar::initUncharted(std::uint32_t rows, std::uint32_t cols) {
    _rows = rows;
    _cols = cols;
}

}  // namespace game::module::uncharted
