#pragma once
// The new-player guide's steps in the fleet window. So far it counts the fleet tabs' requests
// to re-point the guide (guideFleet, after their contents change) and points nowhere; the
// steps come with the tasks and guide.
#include <cstddef>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideFleetManager : public rt::Object, public rt::Singleton<GuideFleetManager> {
    RT_CLASS(GuideFleetManager, rt::Object)
public:
    explicit GuideFleetManager(Token) {}

    // Re-evaluates the current guide step and points at its control.
    void guideFleet() { ++_guideFleetCalls; }
    std::size_t guideFleetCalls() const { return _guideFleetCalls; }

private:
    std::size_t _guideFleetCalls = 0;
};

}  // namespace game::module::guide
