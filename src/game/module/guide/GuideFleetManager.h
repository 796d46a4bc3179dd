#pragma once
// The new-player guide's steps in the fleet window. So far it counts the fleet tabs' requests
// to re-point the guide (guideFleet, after their contents change), keeps the last point a
// captain drag was shown towards (guideCaptainDrag) and points nowhere; the steps come with the
// tasks and guide.
#include <cstddef>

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

    // Whether these steps have taken the guide's step (the guide manager's chain); never yet.
    bool isGotoGuideFleetManager() const { return false; }

    // Re-evaluates the current guide step and points at its control.
    void guideFleet() { ++_guideFleetCalls; }
    std::size_t guideFleetCalls() const { return _guideFleetCalls; }
    // Shows the drag of a partner onto the captain place, which lies at point (stage coordinates).
    void guideCaptainDrag(const rt::Point& point) { _captainDragPoint = point; ++_captainDragCalls; }
    std::size_t captainDragCalls() const { return _captainDragCalls; }
    const rt::Point& captainDragPoint() const { return _captainDragPoint; }

private:
    std::size_t _guideFleetCalls = 0;
    std::size_t _captainDragCalls = 0;
    rt::Point _captainDragPoint;
};

}  // namespace game::module::guide
