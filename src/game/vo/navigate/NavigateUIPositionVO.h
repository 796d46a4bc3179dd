#pragma once
// Where the layout placed six controls of the sea chart (the champion panel, the records panel,
// the refresh link, the two zoom buttons, the skip link), recorded once; the chart's layout pass
// starts from them.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::navigate {

class NavigateUIPositionVO : public rt::Object {
    RT_CLASS(NavigateUIPositionVO, rt::Object)
public:
    std::int32_t ngiX = 0, ngiY = 0;
    std::int32_t noriX = 0, noriY = 0;
    std::int32_t updateHarborsTextX = 0, updateHarborsTextY = 0;
    std::int32_t zoomInBtnX = 0, zoomInBtnY = 0;
    std::int32_t zoomOutBtnX = 0, zoomOutBtnY = 0;
    std::int32_t textLinkX = 0, textLinkY = 0;
};

}  // namespace game::vo::navigate
