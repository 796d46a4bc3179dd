#pragma once
// One arrow placement of the new-player guide: a `scene` or `window` element of the guide
// document (named by a scene id in decimal or a window name), or a point a view asked the guide
// to show (GuideManager::guideOperate fills arrow, arrowType, arrowTextID, arrowX, arrowY).
//
//   auto p = rt::make<GuidePositionVO>(element);   // the element's attributes, converted
//   p->arrowText();                                 // the caption's text, read at each call
//
// arrowX/arrowY are game-stage coordinates (the stage less CommonNew::gameStageX/Y). The fields
// from appX on are read only by the application layout (AppManager's guide group).
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::guide {

class GuidePositionVO : public rt::Object {
    RT_CLASS(GuidePositionVO, rt::Object)
public:
    // A placement of an empty element: every text empty, every number 0.
    GuidePositionVO() = default;
    // The element's attributes: the texts as given ("" when absent); arrow, arrowType, textX,
    // textY unsigned and arrowX, arrowY signed (absent or not numeric: 0); appX, appY and
    // gameScale 1 only for "1"; bottomGameScale, isBuilding and leftTopScale their unsigned
    // value. A null element fails with rt::ArgumentError.
    explicit GuidePositionVO(const rt::Ref<rt::XML>& element);

    rt::String name = u"";
    std::uint32_t arrow = 0;      // direction 1 to 4
    std::uint32_t arrowType = 0;  // 1 the horizontal arrow, 2 or 3 the vertical one
    rt::String arrowTextID = u"";
    std::int32_t arrowX = 0;
    std::int32_t arrowY = 0;
    std::uint32_t textX = 0;  // carried, not shown
    std::uint32_t textY = 0;  // carried, not shown
    rt::String head = u"";
    rt::String textID = u"";
    std::uint32_t appX = 0;             // 1: x moves with the stage width
    std::uint32_t appY = 0;             // 1: y moves with the stage height
    std::uint32_t isBuilding = 0;       // a main city building id, 0 for none
    std::uint32_t gameScale = 0;        // 1: scaled with the HUD's scale
    std::uint32_t bottomGameScale = 0;  // a HUD button id, 0 for none
    std::uint32_t leftTopScale = 0;     // non-zero: with the top-left group's scale instead

    // The language texts of arrowTextID and textID (CommonNew::config()), looked up at each read.
    rt::String arrowText() const;
    rt::String info() const;
};

}  // namespace game::vo::guide
