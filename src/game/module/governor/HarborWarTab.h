#pragma once
// The governor window's harbour war tab. So far the redraw the harbour war commands ask of it
// after new war data (counted: initPageDataCalls()); its declaration view comes with the war.
#include <cstddef>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::governor {

class HarborWarTab : public display::GameSprite {
    RT_CLASS(HarborWarTab, display::GameSprite)
public:
    HarborWarTab();
    ~HarborWarTab() override;

    // Redraws from the harbour war model.
    void initPageDataHandler() { ++_initPageDataCalls; }
    std::size_t initPageDataCalls() const { return _initPageDataCalls; }

private:
    std::size_t _initPageDataCalls = 0;
};

}  // namespace game::module::governor
