#pragma once
// The new-player guide's steps in the fleet window, by the guide task's fleet sub-step (the guide
// document's fleet rows): the spirit tab's own guide (sub-step 0) or its divination (3); the
// equipment tab's equipment ("040267") or else its best-equipment button ("040239"); the
// formation tab's first ship ("040236"); the captain tab's first captain ("040280", horizontal);
// during the enhancement task the new-ship notice's enhancement button ("040219"); on the
// enhancement tab with a selected ship the last ship ("040267"), else the accept button
// ("040237", sub-step 1) or the tab's own transform step (sub-step 2). The fleet tabs call
// guideFleet after their lists or the selected ship change, and the captain tab guideCaptainDrag
// with the drop place while a captain is dragged ("040204").
#include <cstddef>
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Point.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideFleetManager : public rt::Object, public rt::Singleton<GuideFleetManager>,
                          protected GuideSteps {
    RT_CLASS(GuideFleetManager, rt::Object)
public:
    explicit GuideFleetManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the fleet window's step is the guide's step (then it has pointed or decided that
    // nothing shows). Also asked by the shipyard's steps once the enhancement purchase is done.
    bool isGotoGuideFleetManager();

    // Re-points the guide in the equipment, formation or captain tab.
    void guideFleet();
    std::size_t guideFleetCalls() const { return _guideFleetCalls; }
    // The drop place of a dragged captain, at point (stage coordinates).
    void guideCaptainDrag(const rt::Point& point);
    std::size_t captainDragCalls() const { return _captainDragCalls; }
    const rt::Point& captainDragPoint() const { return _captainDragPoint; }

private:
    // The equipment, formation and captain tabs' arrows (the equipment tab's only when
    // equipment is true); whether one of the tabs matched.
    bool pointInTabs(bool equipment);

    std::uint32_t _fleetTargetID = 0;
    std::size_t _guideFleetCalls = 0;
    std::size_t _captainDragCalls = 0;
    rt::Point _captainDragPoint;
};

}  // namespace game::module::guide
