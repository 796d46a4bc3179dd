#include "game/module/gameUI/Pic50.h"

#include "rt/Graphics.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(Pic50, "game.module.gameUI.Pic50") { c.var(u"data", &Pic50::data).constructible(); }

Pic50::Pic50() {
    // The cell's frame: an invisible 50 x 50 area until the cell draws its own.
    graphics()->beginFill(0, 0);
    graphics()->drawRect(0, 0, 50, 50);
    graphics()->endFill();
}

Pic50::~Pic50() = default;

void Pic50::setImage(const rt::String& value, bool isFragment) {
    _imageName = value;
    _imageFragment = isFragment;
}

void Pic50::setNum(std::int32_t value) {
    if (value > 0) _num = value;
}

}  // namespace game::module::gameUI
