#pragma once
// One arrow placement of the new-player guide. So far the fields the application layout reads
// (AppManager's guide group); the placement's other fields and its reading from the guide
// document come with the guide.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::guide {

class GuidePositionVO : public rt::Object {
    RT_CLASS(GuidePositionVO, rt::Object)
public:
    std::uint32_t appX = 0;             // 1: x moves with the stage width
    std::uint32_t appY = 0;             // 1: y moves with the stage height
    std::uint32_t gameScale = 0;        // 1: scaled with the HUD's scale
    std::uint32_t leftTopScale = 0;     // non-zero: with the top-left group's scale instead
    std::uint32_t isBuilding = 0;       // a main city building id, 0 for none
    std::uint32_t bottomGameScale = 0;  // a HUD button id, 0 for none
    rt::String textID = u"";
    // The arrow: its direction (1 to 4), its kind (1 horizontal, 2 or 3 vertical; 0 none), its
    // caption's text id and its point on the game stage.
    std::uint32_t arrow = 0;
    std::uint32_t arrowType = 0;
    rt::String arrowTextID = u"";
    std::int32_t arrowX = 0;
    std::int32_t arrowY = 0;
};

}  // namespace game::vo::guide
