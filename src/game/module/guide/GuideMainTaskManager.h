#pragma once
// The new-player guide's steps in the task window. So far it counts the profession tab's reports
// that a profession task was accepted (hideGuideProfessionAccept), takes no step (the guide
// manager's chain asks it first and goes on) and points nowhere; the steps come with the
// feature guide steps.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideMainTaskManager : public rt::Object, public rt::Singleton<GuideMainTaskManager> {
    RT_CLASS(GuideMainTaskManager, rt::Object)
public:
    explicit GuideMainTaskManager(Token) {}

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideMainTaskManager() const { return false; }

    // The profession tab accepted a task: the guide's arrow on its accept button may go.
    void hideGuideProfessionAccept();
    std::uint32_t professionAcceptHidden() const { return _professionAcceptHidden; }

private:
    std::uint32_t _professionAcceptHidden = 0;
};

}  // namespace game::module::guide
