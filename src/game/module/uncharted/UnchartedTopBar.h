#pragma once
// The uncharted scene's top bar, so far the sea's name (unchartedName) and the grid size it was
// last given for the step tokens (initUncharted); the bar's token view comes with its feature.
#include <cstdint>

#include "rt/Sprite.h"

namespace game::display {
class GameTextField;
}

namespace game::module::uncharted {

class UnchartedTopBar : public rt::Sprite {
    RT_CLASS(UnchartedTopBar, rt::Sprite)
public:
    UnchartedTopBar();
    ~UnchartedTopBar() override;

    rt::Ref<display::GameTextField> unchartedName;
    void initUncharted(std::uint32_t rows, std::uint32_t cols);
    std::uint32_t rows() const { return _rows; }
    std::uint32_t cols() const { return _cols; }

private:
    std::uint32_t _rows = 0, _cols = 0;
};

}  // namespace game::module::uncharted
